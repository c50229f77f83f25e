/*
 * Answers the calls an OLE control makes to its host. One object plays client site, in-place site
 * and frame, so QueryInterface picks the base that matches the interface asked for. The window and
 * rectangle it was given go out through GetWindow and GetWindowContext, and SetActiveObject keeps
 * the object that keystrokes are later offered to.
 */
#include "browser/win32/ole_container.h"

namespace browser::win32 {

OleContainer::~OleContainer() {
  if (activeObject_ != nullptr) activeObject_->Release();
}

STDMETHODIMP OleContainer::QueryInterface(REFIID iid, void** object) {
  if (object == nullptr) return E_POINTER;
  // IUnknown is a base of each interface here, so one path to it is fixed: COM compares IUnknown
  // pointers to tell objects apart.
  if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IOleClientSite)) {
    *object = static_cast<IOleClientSite*>(this);
  } else if (IsEqualIID(iid, IID_IOleWindow) || IsEqualIID(iid, IID_IOleInPlaceSite)) {
    *object = static_cast<IOleInPlaceSite*>(this);
  } else if (IsEqualIID(iid, IID_IOleInPlaceUIWindow) || IsEqualIID(iid, IID_IOleInPlaceFrame)) {
    *object = static_cast<IOleInPlaceFrame*>(this);
  } else {
    *object = nullptr;
    return E_NOINTERFACE;
  }
  AddRef();
  return S_OK;
}

STDMETHODIMP OleContainer::GetMoniker(DWORD, DWORD, IMoniker** moniker) {
  if (moniker != nullptr) *moniker = nullptr;
  return E_NOTIMPL;
}

STDMETHODIMP OleContainer::GetContainer(IOleContainer** container) {
  if (container != nullptr) *container = nullptr;
  return E_NOINTERFACE;
}

STDMETHODIMP OleContainer::GetWindow(HWND* window) {
  if (window == nullptr) return E_POINTER;
  *window = window_;
  return S_OK;
}

STDMETHODIMP OleContainer::GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document, LPRECT place,
                                            LPRECT clip, LPOLEINPLACEFRAMEINFO frameInfo) {
  // All five pointers are checked before the first is written, so a refused call leaves no
  // half-filled answer.
  if (frame == nullptr || document == nullptr || place == nullptr || clip == nullptr || frameInfo == nullptr)
    return E_POINTER;
  *frame = static_cast<IOleInPlaceFrame*>(this);
  AddRef();
  // The frame is the document window too.
  *document = nullptr;
  *place = place_;
  *clip = place_;
  frameInfo->fMDIApp = FALSE;
  frameInfo->hwndFrame = window_;
  frameInfo->haccel = nullptr;
  frameInfo->cAccelEntries = 0;
  return S_OK;
}

STDMETHODIMP OleContainer::SetBorderSpace(LPCBORDERWIDTHS widths) {
  // No tools of the control's own: it asks for no room, which is granted.
  return widths == nullptr ? S_OK : INPLACE_E_NOTOOLSPACE;
}

STDMETHODIMP OleContainer::SetActiveObject(IOleInPlaceActiveObject* object, LPCOLESTR) {
  // The new object gains its reference before the old one loses its own: if both are the same
  // object, it cannot die in between.
  if (object != nullptr) object->AddRef();
  if (activeObject_ != nullptr) activeObject_->Release();
  activeObject_ = object;
  return S_OK;
}

}  // namespace browser::win32
