// What the player is told for each way WebView2 refuses its environment: the advice must be
// one the player can act on.
#include "failure.hpp"

#include <gtest/gtest.h>

#include <string>

#include "text.hpp"

namespace fernway::win32 {
namespace {

TEST(FailureAdvice, NamesTheCauseOfARefusedEnvironment) {
  const struct {
    HRESULT result;
    FailureKind kind;
    const wchar_t* advice;  // in the player's line
  } cases[] = {
      // The profile folder cannot be written: nothing WebView2 could fix.
      {E_ACCESSDENIED, FailureKind::profile_folder, L"資料夾無法寫入"},
      {HRESULT_FROM_WIN32(ERROR_WRITE_PROTECT), FailureKind::profile_folder, L"資料夾無法寫入"},
      {HRESULT_FROM_WIN32(ERROR_DISK_FULL), FailureKind::profile_folder, L"磁碟還有空間"},
      // Another copy runs that profile with other settings.
      {HRESULT_FROM_WIN32(ERROR_INVALID_STATE), FailureKind::other_settings,
       L"請先關閉所有開啟中的本程式視窗"},
      // Anything else is the web view's.
      {HRESULT_FROM_WIN32(ERROR_TIMEOUT), FailureKind::web_view,
       L"更新或重新安裝 WebView2 Runtime"},
      {E_FAIL, FailureKind::web_view, L"更新或重新安裝 WebView2 Runtime"},
  };
  for (const auto& failure : cases) {
    SCOPED_TRACE(hresult_error("refused", failure.result));
    const FailureKind kind = environment_failure_kind(failure.result);
    EXPECT_EQ(kind, failure.kind);
    const std::wstring text = failure_text({kind, "cause"});
    const std::wstring player = text.substr(0, text.find(L'\n'));
    EXPECT_NE(player.find(failure.advice), std::wstring::npos) << narrow(player);
    // WebView2 is named only where updating it can help.
    EXPECT_EQ(player.find(L"WebView2") != std::wstring::npos, kind == FailureKind::web_view)
        << narrow(player);
    EXPECT_EQ(text.substr(text.find(L'\n')), L"\n（技術資訊：cause）");
  }
}

}  // namespace
}  // namespace fernway::win32
