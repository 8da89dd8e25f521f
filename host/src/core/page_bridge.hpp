// The page's side of the shell, one script for every backend: `window.shell.invoke(command,
// args)`. Requests and answers travel as text in one envelope (RequestRouter::answer); a backend
// only carries the texts, the way its web view can.
#pragma once

#include <string>
#include <string_view>

namespace fernway {

enum class BridgeChannel {
  // A WebKit script message handler named kBridgeHandler that answers each message through the
  // Promise its postMessage returns (WebKitGTK, WKWebView).
  promise_reply,
  // WebView2's window.chrome.webview: requests by postMessage, answers as message events.
  message_event,
};

inline constexpr std::string_view kBridgeHandler = "shell";

// The script to run at the start of every document, for pages of `origin`.
std::string page_bridge_script(std::string_view origin, BridgeChannel channel);

}  // namespace fernway
