#include "failure.hpp"

#include <cstdio>

#include "startup.hpp"
#include "text.hpp"

namespace fernway::win32 {

std::string hresult_error(std::string_view what, HRESULT result) {
  char code[16];
  std::snprintf(code, sizeof code, "0x%08lX", static_cast<unsigned long>(result));
  const std::string text = system_text(static_cast<DWORD>(result));
  return std::string(what) + ": " + code + (text.empty() ? "" : " " + text);
}

FailureKind environment_failure_kind(HRESULT result) {
  switch (result) {
    // E_ACCESSDENIED is HRESULT_FROM_WIN32(ERROR_ACCESS_DENIED).
    case E_ACCESSDENIED:
    case HRESULT_FROM_WIN32(ERROR_WRITE_PROTECT):
    case HRESULT_FROM_WIN32(ERROR_DISK_FULL):
      return FailureKind::profile_folder;
    // WebView2's answer when the profile's browser process runs with other options.
    case HRESULT_FROM_WIN32(ERROR_INVALID_STATE):
      return FailureKind::other_settings;
    default:
      return FailureKind::web_view;
  }
}

std::wstring failure_text(const RunFailure& failure) {
  std::wstring text;
  switch (failure.kind) {
    case FailureKind::missing_file:
      text = L"本程式無法啟動：程式的檔案不見了或已經損壞，請重新安裝本程式後再開啟。";
      break;
    case FailureKind::web_view:
      text =
          L"本程式無法啟動：顯示畫面用的 Microsoft Edge WebView2 沒有順利開啟。"
          L"請重新開機後再試一次；如果還是不行，請更新或重新安裝 WebView2 Runtime。";
      break;
    case FailureKind::system:
      text =
          L"本程式無法啟動：Windows 沒有讓它完成準備。"
          L"請重新開機後再試一次；如果還是不行，請重新安裝本程式。";
      break;
    case FailureKind::profile_folder:
      text =
          L"本程式無法啟動：它存放資料的資料夾無法寫入。"
          L"請確認磁碟還有空間、這個資料夾不是唯讀；如果還是不行，請洽電腦的管理人員。";
      break;
    case FailureKind::other_settings:
      text =
          L"本程式無法啟動：另一個已經開啟的本程式用了不同的設定，兩者無法同時執行。"
          L"請先關閉所有開啟中的本程式視窗，再開啟一次。";
      break;
  }
  return text + L"\n（技術資訊：" + widen(failure.cause) + L"）";
}

int report_failure(std::string_view title, const RunFailure& failure) {
  const std::wstring caption = widen(title);
  MessageBoxW(nullptr, failure_text(failure).c_str(), caption.c_str(),
              MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
  std::fprintf(stderr, "fernway: %s\n", running_failed(failure.cause).c_str());
  std::fflush(stderr);
  return kStartupFailureStatus;
}

}  // namespace fernway::win32
