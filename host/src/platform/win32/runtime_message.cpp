#include "runtime_message.hpp"

#include <windows.h>

#include "startup.hpp"
#include "text.hpp"

namespace fernway::win32 {

const std::wstring_view kRuntimeMissingText =
    L"這台電腦尚未安裝 Microsoft Edge WebView2 執行階段（WebView2 Runtime），"
    L"本程式需要它才能顯示畫面。\n\n"
    L"請到 Microsoft 網站 https://developer.microsoft.com/microsoft-edge/webview2/ "
    L"下載並安裝 WebView2 Runtime，安裝完成後再開啟本程式。";

void exit_without_runtime(std::string_view title) {
  const std::wstring caption = widen(title);
  // No window of ours exists yet: the box stands alone and comes to the front. Without a
  // display it cannot show, and the line on standard error is all there is.
  MessageBoxW(nullptr, std::wstring(kRuntimeMissingText).c_str(), caption.c_str(),
              MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
  exit_on_failure(running_failed(kRuntimeMissingCause));
}

}  // namespace fernway::win32
