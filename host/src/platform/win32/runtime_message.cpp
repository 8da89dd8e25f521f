#include "runtime_message.hpp"

#include <windows.h>
// After windows.h, whose types it uses.
#include <shellapi.h>

#include <cstdio>
#include <exception>

#include "com.hpp"
#include "startup.hpp"
#include "text.hpp"

namespace fernway::win32 {
namespace {

// The system's browser, as a link clicked elsewhere would open it. The shell may hand the
// address to a COM extension, so COM runs meanwhile.
void open_download_page() {
  try {
    const ComApartment com;
    const auto opened = reinterpret_cast<INT_PTR>(
        ShellExecuteW(nullptr, L"open", std::wstring(kRuntimeDownloadPage).c_str(), nullptr,
                      nullptr, SW_SHOWNORMAL));
    if (opened > 32) return;
    std::fprintf(stderr, "fernway: %s\n",
                 system_error("cannot open the download page", GetLastError()).c_str());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "fernway: cannot open the download page: %s\n", error.what());
  }
}

}  // namespace

std::wstring runtime_missing_text() {
  return L"這台電腦尚未安裝 Microsoft Edge WebView2 執行階段（WebView2 Runtime），"
         L"本程式需要它才能顯示畫面。\n\n"
         L"請到 Microsoft 網站 " +
         std::wstring(kRuntimeDownloadPage) +
         L" 下載並安裝 WebView2 Runtime，安裝完成後再開啟本程式。\n\n"
         L"要現在用瀏覽器開啟這個下載網頁嗎？";
}

void exit_without_runtime(std::string_view title) {
  const std::wstring caption = widen(title);
  // No window of ours exists yet: the box stands alone and comes to the front. Without a
  // display it cannot show, and the line on standard error is all there is.
  const int answer = MessageBoxW(nullptr, runtime_missing_text().c_str(), caption.c_str(),
                                 MB_YESNO | MB_ICONERROR | MB_SETFOREGROUND);
  if (answer == IDYES) open_download_page();
  exit_on_failure(running_failed(kRuntimeMissingCause));
}

}  // namespace fernway::win32
