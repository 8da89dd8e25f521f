#include "webview.hpp"

#include <shlwapi.h>

#include <exception>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "page_bridge.hpp"
#include "text.hpp"

namespace fernway::win32 {
namespace {

void check(HRESULT result, std::string_view what) {
  if (FAILED(result)) throw RunError(FailureKind::web_view, hresult_error(what, result));
}

// An exception must not cross back into WebView2: a handler that fails says so with E_FAIL.
template <typename Function>
HRESULT guarded(Function&& body) {
  try {
    std::forward<Function>(body)();
    return S_OK;
  } catch (const std::exception&) {
    return E_FAIL;
  }
}

std::wstring uri_of(auto* object) {
  std::wstring uri;
  take_string([object](LPWSTR* raw) { return object->get_Uri(raw); }, uri);
  return uri;
}

// A step through the history (the mouse's side buttons, Alt+Left, history.back()) is told apart
// only by runtimes that have the navigation's kind; older ones pass it as a load.
NavigationKind kind_of(ICoreWebView2NavigationStartingEventArgs* args) {
  COREWEBVIEW2_NAVIGATION_KIND kind{};
  const auto told = query<ICoreWebView2NavigationStartingEventArgs3>(args);
  if (told && SUCCEEDED(told->get_NavigationKind(&kind)) &&
      kind == COREWEBVIEW2_NAVIGATION_KIND_BACK_OR_FORWARD) {
    return NavigationKind::history;
  }
  return NavigationKind::load;
}

}  // namespace

WebView::WebView(Shell& shell, ICoreWebView2Environment* environment,
                 ICoreWebView2Controller* controller, Events events)
    : shell_(shell),
      events_(std::move(events)),
      environment_(environment),
      controller_(controller) {
  check(controller_->get_CoreWebView2(view_.GetAddressOf()), "cannot reach the web view");
  apply_settings();
  add_event_handlers();
  // The bridge must be in place before the first page: the page loads once WebView2 has it.
  auto added = make_handler<
      ICoreWebView2AddScriptToExecuteOnDocumentCreatedCompletedHandler>([this](HRESULT result,
                                                                               LPCWSTR) {
    if (FAILED(result)) {
      events_.failed({FailureKind::web_view, hresult_error("cannot add the page bridge", result)});
    } else {
      events_.ready();
    }
    return S_OK;
  });
  const std::wstring bridge =
      widen(page_bridge_script(shell_.origin(), BridgeChannel::message_event));
  check(view_->AddScriptToExecuteOnDocumentCreated(bridge.c_str(), added.Get()),
        "cannot add the page bridge");
  check(controller_->put_IsVisible(TRUE), "cannot show the web view");
  focus();
}

WebView::~WebView() {
  for (const auto& remove : removers_) remove();
  controller_->Close();
}

void WebView::apply_settings() {
  ComPtr<ICoreWebView2Settings> settings;
  check(view_->get_Settings(settings.GetAddressOf()), "cannot reach the web view's settings");
  // Scripts and page messages on; nothing of a browser: no developer tools, context menu,
  // zoom, status bar, browser keys (reload, print, find), swipe navigation or dropped files.
  settings->put_IsScriptEnabled(TRUE);
  settings->put_IsWebMessageEnabled(TRUE);
  settings->put_AreDevToolsEnabled(FALSE);
  settings->put_AreDefaultContextMenusEnabled(FALSE);
  settings->put_IsZoomControlEnabled(FALSE);
  settings->put_IsStatusBarEnabled(FALSE);
  // Runtimes that lack a later interface lack its feature too.
  if (auto keys = query<ICoreWebView2Settings3>(settings.Get())) {
    keys->put_AreBrowserAcceleratorKeysEnabled(FALSE);
  }
  if (auto pinch = query<ICoreWebView2Settings5>(settings.Get())) {
    pinch->put_IsPinchZoomEnabled(FALSE);
  }
  if (auto swipe = query<ICoreWebView2Settings6>(settings.Get())) {
    swipe->put_IsSwipeNavigationEnabled(FALSE);
  }
  // Without it a dropped file is a navigation to file://, which the shell refuses.
  if (auto drops = query<ICoreWebView2Controller4>(controller_.Get())) {
    drops->put_AllowExternalDrop(FALSE);
  }
}

void WebView::add_event_handlers() {
  ICoreWebView2* view = view_.Get();
  // Registers `on` for an event of the web view and notes how to remove it.
  auto add = [this, view](auto add_handler, auto remove_handler, auto handler) {
    EventRegistrationToken token{};
    check((view->*add_handler)(handler.Get(), &token), "cannot follow the web view's events");
    removers_.push_back([view, remove_handler, token] { (view->*remove_handler)(token); });
  };

  check(view->AddWebResourceRequestedFilter(widen(shell_.origin_pattern()).c_str(),
                                            COREWEBVIEW2_WEB_RESOURCE_CONTEXT_ALL),
        "cannot serve the content origin");
  add(&ICoreWebView2::add_WebResourceRequested, &ICoreWebView2::remove_WebResourceRequested,
      make_handler<ICoreWebView2WebResourceRequestedEventHandler>(
          [this](ICoreWebView2*, ICoreWebView2WebResourceRequestedEventArgs* args) {
            // Unanswered, the request would go on to the network, where *.localhost is this
            // machine: whatever listens there would answer for the program.
            if (SUCCEEDED(guarded([&] { answer_content(args); }))) return S_OK;
            return guarded([&] { answer_failure(args); });
          }));
  add(&ICoreWebView2::add_WebMessageReceived, &ICoreWebView2::remove_WebMessageReceived,
      make_handler<ICoreWebView2WebMessageReceivedEventHandler>(
          [this](ICoreWebView2*, ICoreWebView2WebMessageReceivedEventArgs* args) {
            return guarded([&] { receive_message(args); });
          }));
  // The same verdict for the page and for each frame in it.
  for (auto [adder, remover] : {
           std::pair{&ICoreWebView2::add_NavigationStarting,
                     &ICoreWebView2::remove_NavigationStarting},
           std::pair{&ICoreWebView2::add_FrameNavigationStarting,
                     &ICoreWebView2::remove_FrameNavigationStarting},
       }) {
    add(adder, remover,
        make_handler<ICoreWebView2NavigationStartingEventHandler>(
            [this](ICoreWebView2*, ICoreWebView2NavigationStartingEventArgs* args) {
              return guarded([&] { decide_navigation(args); });
            }));
  }
  add(&ICoreWebView2::add_NewWindowRequested, &ICoreWebView2::remove_NewWindowRequested,
      make_handler<ICoreWebView2NewWindowRequestedEventHandler>(
          [this](ICoreWebView2*, ICoreWebView2NewWindowRequestedEventArgs* args) {
            return guarded([&] { decide_new_window(args); });
          }));
  add(&ICoreWebView2::add_ProcessFailed, &ICoreWebView2::remove_ProcessFailed,
      make_handler<ICoreWebView2ProcessFailedEventHandler>(
          [this](ICoreWebView2*, ICoreWebView2ProcessFailedEventArgs* args) {
            return guarded([&] { process_failed(args); });
          }));
  add(&ICoreWebView2::add_WindowCloseRequested, &ICoreWebView2::remove_WindowCloseRequested,
      make_handler<ICoreWebView2WindowCloseRequestedEventHandler>(
          [this](ICoreWebView2*, IUnknown*) {
            return guarded([&] { shell_.page_requested_close(); });
          }));
}

void WebView::answer_content(ICoreWebView2WebResourceRequestedEventArgs* args) {
  ComPtr<ICoreWebView2WebResourceRequest> request;
  check(args->get_Request(request.GetAddressOf()), "cannot read a content request");
  const ContentAnswer answer = shell_.answer_content(narrow(uri_of(request.Get())));
  // The stream holds its own copy of the body; the answer's buffer goes when this returns.
  ComPtr<IStream> body;
  body.Attach(SHCreateMemStream(answer.body.data(), static_cast<UINT>(answer.body.size())));
  if (!body) throw std::runtime_error("cannot make a stream for the answer");
  std::string headers;
  for (const auto& [name, value] : answer.headers) {
    if (!headers.empty()) headers += "\r\n";
    headers += name + ": " + value;
  }
  ComPtr<ICoreWebView2WebResourceResponse> response;
  check(environment_->CreateWebResourceResponse(body.Get(), answer.status,
                                                widen(answer.reason).c_str(),
                                                widen(headers).c_str(), response.GetAddressOf()),
        "cannot make a content answer");
  check(args->put_Response(response.Get()), "cannot answer a content request");
}

// 500 with nothing in it: the page sees a failed request, as a server's fault would show.
void WebView::answer_failure(ICoreWebView2WebResourceRequestedEventArgs* args) {
  ComPtr<IStream> empty;
  empty.Attach(SHCreateMemStream(nullptr, 0));
  ComPtr<ICoreWebView2WebResourceResponse> response;
  check(environment_->CreateWebResourceResponse(empty.Get(), 500, L"Internal Server Error", L"",
                                                response.GetAddressOf()),
        "cannot make a content answer");
  check(args->put_Response(response.Get()), "cannot answer a content request");
}

void WebView::receive_message(ICoreWebView2WebMessageReceivedEventArgs* args) {
  std::wstring source;
  std::wstring text;
  if (!take_string([args](LPWSTR* raw) { return args->get_Source(raw); }, source)) return;
  if (!take_string([args](LPWSTR* raw) { return args->TryGetWebMessageAsString(raw); }, text)) {
    return;  // not the bridge's text: no one waits for an answer
  }
  if (const auto answer = shell_.receive_message(narrow(text), narrow(source))) {
    view_->PostWebMessageAsString(widen(*answer).c_str());
  }
}

void WebView::decide_navigation(ICoreWebView2NavigationStartingEventArgs* args) {
  std::wstring shown;
  take_string([this](LPWSTR* raw) { return view_->get_Source(raw); }, shown);
  // A game left for home is followed as a plain load: WebView2 has no call that renews the
  // renderer of one view.
  if (shell_.decide_navigation(narrow(uri_of(args)), kind_of(args), narrow(shown)) ==
      Verdict::refuse) {
    args->put_Cancel(TRUE);  // the page stays where it is
  }
}

void WebView::decide_new_window(ICoreWebView2NewWindowRequestedEventArgs* args) {
  if (shell_.decide_navigation(narrow(uri_of(args)), NavigationKind::new_window, {}) ==
      Verdict::refuse) {
    args->put_Handled(TRUE);  // handled, with no window given: nothing opens
  }
}

void WebView::process_failed(ICoreWebView2ProcessFailedEventArgs* args) {
  COREWEBVIEW2_PROCESS_FAILED_KIND kind{};
  check(args->get_ProcessFailedKind(&kind), "cannot read which process failed");
  switch (kind) {
    case COREWEBVIEW2_PROCESS_FAILED_KIND_RENDER_PROCESS_EXITED:
      shell_.page_process_died();
      break;
    case COREWEBVIEW2_PROCESS_FAILED_KIND_RENDER_PROCESS_UNRESPONSIVE:
      // Repeated every few seconds for as long as it lasts; a busy machine causes some.
      shell_.page_process_unresponsive();
      break;
    case COREWEBVIEW2_PROCESS_FAILED_KIND_BROWSER_PROCESS_EXITED:
      // The web view is closed for good: the window makes another.
      events_.browser_exited();
      break;
    default:
      break;  // a helper process: WebView2 starts another by itself
  }
}

void WebView::navigate(const std::string& address) {
  check(view_->Navigate(widen(address).c_str()), "cannot load " + address);
}

void WebView::set_bounds(const RECT& bounds) {
  controller_->put_Bounds(bounds);
}

void WebView::set_visible(bool visible) {
  controller_->put_IsVisible(visible ? TRUE : FALSE);
  if (visible) focus();
}

void WebView::focus() {
  controller_->MoveFocus(COREWEBVIEW2_MOVE_FOCUS_REASON_PROGRAMMATIC);
}

void WebView::parent_moved() {
  controller_->NotifyParentWindowPositionChanged();
}

}  // namespace fernway::win32
