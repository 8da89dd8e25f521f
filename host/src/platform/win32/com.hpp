// COM as the WebView2 backend uses it: ComPtr for ownership, handler objects made from functions
// (WRL's Callback is not in mingw-w64), and the strings WebView2 hands out.
#pragma once

#include <windows.h>
#include <wrl/client.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace fernway::win32 {

using Microsoft::WRL::ComPtr;

// Another interface of `object`, or null when it has none (an older runtime, for example).
template <typename Interface>
ComPtr<Interface> query(IUnknown* object, const IID& iid) {
  ComPtr<Interface> found;
  if (object != nullptr)
    object->QueryInterface(iid, reinterpret_cast<void**>(found.GetAddressOf()));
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
template <typename Interface, const IID& kIid, typename Method = decltype(&Interface::Invoke)>
class Handler;

template <typename Interface, const IID& kIid, typename... Args>
class Handler<Interface, kIid, HRESULT (Interface::*)(Args...)> final : public Interface {
 public:
  explicit Handler(std::function<HRESULT(Args...)> invoke) : invoke_(std::move(invoke)) {}

  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --references_;
    if (left == 0) delete this;  // COM: the last reference ends the object
    return left;
  }
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (iid == IID_IUnknown || iid == kIid) {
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

template <typename Interface, const IID& kIid, typename Function>
ComPtr<Interface> make_handler(Function&& invoke) {
  ComPtr<Interface> handler;
  handler.Attach(new Handler<Interface, kIid>(std::forward<Function>(invoke)));
  return handler;
}

}  // namespace fernway::win32
