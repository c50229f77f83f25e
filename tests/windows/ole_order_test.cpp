// The order in which our container sets up a control: a control that asks
// for its client site first gets it before it is initialised.

#include <gtest/gtest.h>
#include <ocidl.h>
#include <ole2.h>

#include <string>
#include <vector>

#include "browser/win32/web_browser.h"

namespace {

// Records what the container asks of it; answers nothing else.
class RecordingControl : public IOleObject, public IPersistStreamInit {
 public:
  // The case's status bits are stored here and handed to the container later, through
  // GetMiscStatus.
  explicit RecordingControl(DWORD miscStatus) : miscStatus_(miscStatus) {}
  // Holds the names of the recorded calls in the order they arrive. The test compares the whole
  // list, so a repeated call shows as well as a misplaced one.
  std::vector<std::string> calls;

  // Clears the result before the comparisons, so an interface that is not offered leaves null
  // beside E_NOINTERFACE, as COM requires.
  STDMETHODIMP QueryInterface(REFIID iid, void** object) override {
    *object = nullptr;
    // IUnknown goes out through the IOleObject base: both bases derive from it, so a direct cast
    // would be ambiguous, and one object must give one IUnknown pointer as its identity.
    if (iid == IID_IUnknown || iid == IID_IOleObject) *object = static_cast<IOleObject*>(this);
    if (iid == IID_IPersistStreamInit) *object = static_cast<IPersistStreamInit*>(this);
    return *object != nullptr ? S_OK : E_NOINTERFACE;
  }
  // The count is fixed and nothing deletes the object: it lives on the test's stack, which must
  // therefore outlast the container's use of it.
  STDMETHODIMP_(ULONG) AddRef() override { return 1; }
  STDMETHODIMP_(ULONG) Release() override { return 1; }

  // A null site is how a container lets go of a control. It is accepted but not recorded, so that
  // closing adds nothing to the set-up order.
  STDMETHODIMP SetClientSite(IOleClientSite* site) override {
    if (site != nullptr) calls.push_back("SetClientSite");
    return S_OK;
  }
  STDMETHODIMP GetClientSite(IOleClientSite**) override { return E_NOTIMPL; }
  STDMETHODIMP SetHostNames(LPCOLESTR, LPCOLESTR) override { return S_OK; }
  STDMETHODIMP Close(DWORD) override { return S_OK; }
  STDMETHODIMP SetMoniker(DWORD, IMoniker*) override { return E_NOTIMPL; }
  STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker**) override { return E_NOTIMPL; }
  STDMETHODIMP InitFromData(IDataObject*, BOOL, DWORD) override { return E_NOTIMPL; }
  STDMETHODIMP GetClipboardData(DWORD, IDataObject**) override { return E_NOTIMPL; }
  // Reports success but activates nothing, which suits a test that passes a null host window to
  // open.
  STDMETHODIMP DoVerb(LONG, LPMSG, IOleClientSite*, LONG, HWND, LPCRECT) override { return S_OK; }
  STDMETHODIMP EnumVerbs(IEnumOLEVERB**) override { return E_NOTIMPL; }
  STDMETHODIMP Update() override { return S_OK; }
  STDMETHODIMP IsUpToDate() override { return S_OK; }
  STDMETHODIMP GetUserClassID(CLSID*) override { return E_NOTIMPL; }
  STDMETHODIMP GetUserType(DWORD, LPOLESTR*) override { return E_NOTIMPL; }
  STDMETHODIMP SetExtent(DWORD, SIZEL*) override { return E_NOTIMPL; }
  STDMETHODIMP GetExtent(DWORD, SIZEL*) override { return E_NOTIMPL; }
  STDMETHODIMP Advise(IAdviseSink*, DWORD*) override { return E_NOTIMPL; }
  STDMETHODIMP Unadvise(DWORD) override { return E_NOTIMPL; }
  STDMETHODIMP EnumAdvise(IEnumSTATDATA**) override { return E_NOTIMPL; }
  // Gives the case's bits whatever aspect is asked for; this is the value that the expected order
  // depends on.
  STDMETHODIMP GetMiscStatus(DWORD, DWORD* status) override {
    *status = miscStatus_;
    return S_OK;
  }
  STDMETHODIMP SetColorScheme(LOGPALETTE*) override { return E_NOTIMPL; }

  STDMETHODIMP GetClassID(CLSID*) override { return E_NOTIMPL; }
  STDMETHODIMP IsDirty() override { return S_FALSE; }
  STDMETHODIMP Load(LPSTREAM) override { return E_NOTIMPL; }
  STDMETHODIMP Save(LPSTREAM, BOOL) override { return E_NOTIMPL; }
  STDMETHODIMP GetSizeMax(ULARGE_INTEGER*) override { return E_NOTIMPL; }
  STDMETHODIMP InitNew() override {
    calls.push_back("InitNew");
    return S_OK;
  }

 private:
  DWORD miscStatus_;
};

// The name becomes part of the test's name, so it must be unique in the list and hold only
// characters that GoogleTest accepts there.
struct OrderCase {
  const char* name;
  DWORD miscStatus;
  std::vector<std::string> calls;
};

class ContainerOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(ContainerOrder, FollowsTheControlsMiscStatus) {
  RecordingControl control(GetParam().miscStatus);
  {
    // The inner block destroys the browser before the comparison, so recorded calls made on its
    // way out would count too. The control is declared outside the block and so outlives it.
    browser::win32::WebBrowser browser(&control);
    browser.open(nullptr, {6, 177, 413, 175});
  }
  EXPECT_EQ(control.calls, GetParam().calls);
}

// Both cases carry OLEMISC_INSIDEOUT and differ in OLEMISC_SETCLIENTSITEFIRST alone, so the
// swapped order can come from that bit only.
INSTANTIATE_TEST_SUITE_P(MiscStatus, ContainerOrder,
                         ::testing::Values(OrderCase{"SetClientSiteFirst",
                                                     OLEMISC_SETCLIENTSITEFIRST | OLEMISC_INSIDEOUT,
                                                     {"SetClientSite", "InitNew"}},
                                           OrderCase{"Plain", OLEMISC_INSIDEOUT, {"InitNew", "SetClientSite"}}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
