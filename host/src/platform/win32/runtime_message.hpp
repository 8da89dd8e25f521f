// What a user whose machine has no WebView2 runtime is told: the program cannot show its pages
// without it, so it says which runtime is missing, offers to open its download page, and ends.
#pragma once

#include <string>
#include <string_view>

namespace fernway::win32 {

// Microsoft's page where the WebView2 Runtime is downloaded.
inline constexpr std::wstring_view kRuntimeDownloadPage =
    L"https://developer.microsoft.com/microsoft-edge/webview2/";
// The message box's text, in Traditional Chinese: a question answered by Yes or No.
std::wstring runtime_missing_text();
// The failure written to standard error after it.
inline constexpr std::string_view kRuntimeMissingCause = "no WebView2 runtime is installed";

// Shows the message in a box titled `title`; Yes opens the download page in the system's
// browser. Once the user has answered, ends the process as start-up failures do (status 101).
[[noreturn]] void exit_without_runtime(std::string_view title);

}  // namespace fernway::win32
