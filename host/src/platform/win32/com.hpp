// COM as the WebView2 backend uses it: the apartment, ComPtr for ownership, each interface's IID
// named once, handler objects made from functions (WRL's Callback is not in mingw-w64), and the
// strings WebView2 hands out.
#pragma once

#include <WebView2.h>
#include <windows.h>
#include <wrl/client.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace fernway::win32 {

using Microsoft::WRL::ComPtr;

// COM on this thread, a single-threaded apartment as WebView2 needs, for the object's lifetime.
class ComApartment {
 public:
  ComApartment();  // std::runtime_error when COM cannot start
  ~ComApartment() { CoUninitialize(); }
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;
};

// The IID of each interface the backend asks for or implements. mingw-w64 knows no __uuidof for
// WebView2's interfaces, and an IID passed beside its type at every call could name another one.
template <typename Interface>
struct InterfaceId;
#define FERNWAY_INTERFACE_ID(Interface)                 \
  template <>                                           \
  struct InterfaceId<Interface> {                       \
    static const IID& get() { return IID_##Interface; } \
  };
FERNWAY_INTERFACE_ID(ICoreWebView2Settings3)
FERNWAY_INTERFACE_ID(ICoreWebView2Settings5)
FERNWAY_INTERFACE_ID(ICoreWebView2Settings6)
FERNWAY_INTERFACE_ID(ICoreWebView2Controller4)
FERNWAY_INTERFACE_ID(ICoreWebView2NavigationStartingEventArgs3)
FERNWAY_INTERFACE_ID(ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler)
FERNWAY_INTERFACE_ID(ICoreWebView2CreateCoreWebView2ControllerCompletedHandler)
FERNWAY_INTERFACE_ID(ICoreWebView2AddScriptToExecuteOnDocumentCreatedCompletedHandler)
FERNWAY_INTERFACE_ID(ICoreWebView2WebResourceRequestedEventHandler)
FERNWAY_INTERFACE_ID(ICoreWebView2WebMessageReceivedEventHandler)
FERNWAY_INTERFACE_ID(ICoreWebView2NavigationStartingEventHandler)
FERNWAY_INTERFACE_ID(ICoreWebView2NewWindowRequestedEventHandler)
FERNWAY_INTERFACE_ID(ICoreWebView2ProcessFailedEventHandler)
FERNWAY_INTERFACE_ID(ICoreWebView2WindowCloseRequestedEventHandler)
#undef FERNWAY_INTERFACE_ID

// Another interface of `object`, or null when it has none (an older runtime, for example).
template <typename Interface>
ComPtr<Interface> query(IUnknown* object) {
  ComPtr<Interface> found;
  if (object != nullptr) {
    object->QueryInterface(InterfaceId<Interface>::get(),
                           reinterpret_cast<void**>(found.GetAddressOf()));
  }
  return found;
}

struct CoTaskMemFreer {
  void operator()(wchar_t* text) const { CoTaskMemFree(text); }
};
using CoTaskString = std::unique_ptr<wchar_t, CoTaskMemFreer>;

// The string a getter hands out through its last argument (allocated with CoTaskMemAlloc),
// or nothing when it fails.
template <typename Getter>
bool take_string(Getter&& get, std::wstring& text) {
  wchar_t* raw = nullptr;
  const HRESULT result = std::forward<Getter>(get)(&raw);
  const CoTaskString owned(raw);
  if (FAILED(result) || raw == nullptr) return false;
  text = raw;
  return true;
}

// A handler object for a WebView2 event or completion: its Invoke calls a function. Its
// arguments are the interface's own, read from the interface's Invoke.
template <typename Interface, typename Method = decltype(&Interface::Invoke)>
class Handler;

template <typename Interface, typename... Args>
class Handler<Interface, HRESULT (Interface::*)(Args...)> final : public Interface {
 public:
  explicit Handler(std::function<HRESULT(Args...)> invoke) : invoke_(std::move(invoke)) {}

  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --references_;
    if (left == 0) delete this;  // COM: the last reference ends the object
    return left;
  }
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (iid == IID_IUnknown || iid == InterfaceId<Interface>::get()) {
      *object = static_cast<Interface*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  HRESULT STDMETHODCALLTYPE Invoke(Args... args) override { return invoke_(args...); }

 private:
  ~Handler() = default;
  ULONG references_ = 1;
  std::function<HRESULT(Args...)> invoke_;
};

template <typename Interface, typename Function>
ComPtr<Interface> make_handler(Function&& invoke) {
  ComPtr<Interface> handler;
  handler.Attach(new Handler<Interface>(std::forward<Function>(invoke)));
  return handler;
}

}  // namespace fernway::win32
