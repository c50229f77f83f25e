/*
 * Hosts the web-browser control in a parent window and drives it through its OLE interfaces. The
 * object holds one reference to the control from construction to destruction, while the container
 * exists from open to close and marks the time in which the control can be placed, focused or
 * offered keys. Calls to the control's own members go through invoke, which turns arguments into
 * OLE variants and a failed result into a RuntimeError.
 */
#include "browser/win32/web_browser.h"

#include <ocidl.h>
#include <oleauto.h>

#include <cstdio>
#include <string>
#include <vector>

#include "forms/core/runtime_error.h"

namespace browser::win32 {
namespace {

// {8856f961-340a-11d0-a96b-00c04fd705a2}
constexpr CLSID kWebBrowserClass = {0x8856f961, 0x340a, 0x11d0, {0xa9, 0x6b, 0x00, 0xc0, 0x4f, 0xd7, 0x05, 0xa2}};

// A RECT holds edges, not a size: x 10 with width 100 gives left 10 and right 110.
RECT rectFrom(forms::PixelRect rect) { return {rect.x, rect.y, rect.x + rect.width, rect.y + rect.height}; }

std::string hex(HRESULT result) {
  char text[16];
  std::snprintf(text, sizeof(text), "%08lX", static_cast<unsigned long>(result));
  return text;
}

std::string utf8From(BSTR text) {
  if (text == nullptr) return {};
  // With -1 as input length the count includes the terminating null: "abc" gives 4, so the string
  // gets 3 characters and the second call writes the null over the string's own terminator.
  const int length = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  std::string result(length > 0 ? length - 1 : 0, '\0');
  if (length > 1) WideCharToMultiByte(CP_UTF8, 0, text, -1, result.data(), length, nullptr, nullptr);
  return result;
}

// Takes over the strings in the exception record: the description is copied first, then all three
// are freed, since the throw leaves no later chance. A DISP_E_EXCEPTION without a description
// falls through to "Automation error 80020009".
[[noreturn]] void failCall(HRESULT result, EXCEPINFO& exception) {
  std::string message;
  switch (result) {
    case DISP_E_MEMBERNOTFOUND:
    case DISP_E_UNKNOWNNAME: message = "Object doesn't support this property or method"; break;
    case DISP_E_TYPEMISMATCH: message = "Type mismatch"; break;
    case DISP_E_BADPARAMCOUNT: message = "Wrong number of arguments or invalid property assignment"; break;
    case DISP_E_EXCEPTION: message = exception.bstrDescription ? utf8From(exception.bstrDescription) : ""; break;
    default: break;
  }
  SysFreeString(exception.bstrSource);
  SysFreeString(exception.bstrDescription);
  SysFreeString(exception.bstrHelpFile);
  if (message.empty()) message = "Automation error " + hex(result);
  throw forms::RuntimeError(message);
}

// The run time's variants as the control takes them: VT_R4 and VT_BSTR.
VARIANT variantFrom(const forms::Variant& value) {
  VARIANT variant;
  VariantInit(&variant);
  if (const float* number = std::get_if<float>(&value)) {
    variant.vt = VT_R4;
    variant.fltVal = *number;
  } else {
    const std::u16string& text = std::get<std::u16string>(value);
    variant.vt = VT_BSTR;
    // Allocated by length, so a null character inside the text does not cut it short. The caller
    // frees the string with VariantClear.
    variant.bstrVal = SysAllocStringLen(reinterpret_cast<const OLECHAR*>(text.data()), static_cast<UINT>(text.size()));
  }
  return variant;
}

}  // namespace

std::unique_ptr<WebBrowser> WebBrowser::create() {
  IOleObject* object = nullptr;
  // COM must be initialised on this thread; otherwise this fails too, and the result is null.
  if (FAILED(CoCreateInstance(kWebBrowserClass, nullptr, CLSCTX_INPROC_SERVER, IID_IOleObject,
                              reinterpret_cast<void**>(&object))))
    return nullptr;
  return std::unique_ptr<WebBrowser>(new WebBrowser(object));
}

WebBrowser::WebBrowser(IOleObject* object) : object_(object) {
  DWORD status = 0;
  if (SUCCEEDED(object_->GetMiscStatus(DVASPECT_CONTENT, &status)))
    setsClientSiteFirst_ = (status & OLEMISC_SETCLIENTSITEFIRST) != 0;
  // Initialised exactly once: here, or in open once the site is set. If the status cannot be read,
  // the flag stays false and it happens here.
  if (!setsClientSiteFirst_) initNew();
}

void WebBrowser::initNew() {
  // A new control, with no stored state of its own to load.
  IPersistStreamInit* persist = nullptr;
  if (SUCCEEDED(object_->QueryInterface(IID_IPersistStreamInit, reinterpret_cast<void**>(&persist)))) {
    persist->InitNew();
    persist->Release();
  }
}

WebBrowser::~WebBrowser() {
  close();
  object_->Release();
}

void WebBrowser::open(HWND parent, forms::PixelRect rect) {
  parent_ = parent;
  place_ = rectFrom(rect);
  container_ = std::make_unique<OleContainer>(parent, place_);
  // The site comes before the activation, because the control asks it for the window and the
  // rectangle while it activates.
  object_->SetClientSite(container_.get());
  if (setsClientSiteFirst_) initNew();
  activate(OLEIVERB_INPLACEACTIVATE);
}

void WebBrowser::activate(LONG verb) { object_->DoVerb(verb, nullptr, container_.get(), 0, parent_, &place_); }

void WebBrowser::place(forms::PixelRect rect) {
  place_ = rectFrom(rect);
  if (!container_) return;
  // The container learns the new rectangle first, so a control that asks for its window context
  // during SetObjectRects gets the same answer.
  container_->setPlace(place_);
  IOleInPlaceObject* inPlace = nullptr;
  if (SUCCEEDED(object_->QueryInterface(IID_IOleInPlaceObject, reinterpret_cast<void**>(&inPlace)))) {
    inPlace->SetObjectRects(&place_, &place_);
    inPlace->Release();
  }
}

void WebBrowser::focus() {
  if (!container_) return;
  activate(OLEIVERB_UIACTIVATE);
  // A control with no page to activate yet takes the keyboard in its window.
  HWND own = window();
  HWND focused = GetFocus();
  // Focus already inside the control, say in a child window of the page, is left where it is.
  if (own != nullptr && focused != own && !IsChild(own, focused)) SetFocus(own);
}

bool WebBrowser::translateAccelerator(MSG& message) {
  IOleInPlaceActiveObject* active = container_ ? container_->activeObject() : nullptr;
  // S_OK means the control used the key; any other result leaves the message to the caller.
  return active != nullptr && active->TranslateAccelerator(&message) == S_OK;
}

// The container must outlive the control's use of it, so the control is deactivated, closed and
// parted from its site before the container is deleted. A second call finds no container and does
// nothing, which lets the destructor call this in any case.
void WebBrowser::close() {
  if (!container_) return;
  IOleInPlaceObject* inPlace = nullptr;
  if (SUCCEEDED(object_->QueryInterface(IID_IOleInPlaceObject, reinterpret_cast<void**>(&inPlace)))) {
    inPlace->InPlaceDeactivate();
    inPlace->Release();
  }
  object_->Close(OLECLOSE_NOSAVE);
  object_->SetClientSite(nullptr);
  container_.reset();
}

HWND WebBrowser::window() const {
  HWND window = nullptr;
  IOleWindow* oleWindow = nullptr;
  if (SUCCEEDED(object_->QueryInterface(IID_IOleWindow, reinterpret_cast<void**>(&oleWindow)))) {
    oleWindow->GetWindow(&window);
    oleWindow->Release();
  }
  return window;
}

forms::Variant WebBrowser::invoke(forms::DispatchId id, std::span<const forms::Variant> args) {
  IDispatch* dispatch = nullptr;
  if (FAILED(object_->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&dispatch))))
    throw forms::RuntimeError("Object doesn't support this property or method");
  // Dispatch takes the arguments last first.
  std::vector<VARIANT> arguments;
  // Arguments (a, b, c) are stored as c, b, a.
  for (auto arg = args.rbegin(); arg != args.rend(); ++arg) arguments.push_back(variantFrom(*arg));
  DISPPARAMS params{arguments.data(), nullptr, static_cast<UINT>(arguments.size()), 0};
  VARIANT result;
  VariantInit(&result);
  EXCEPINFO exception{};
  UINT badArgument = 0;
  const HRESULT called =
      dispatch->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params, &result, &exception, &badArgument);
  // Everything acquired for the call is released before the result is looked at, because failCall
  // throws.
  dispatch->Release();
  for (VARIANT& argument : arguments) VariantClear(&argument);
  VariantClear(&result);
  if (FAILED(called)) failCall(called, exception);
  return forms::Variant{0.0f};
}

std::unique_ptr<forms::win32::Win32Component> createWebBrowser() { return WebBrowser::create(); }

}  // namespace browser::win32
