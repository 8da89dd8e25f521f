// What a user whose machine has no WebView2 runtime is told: the program cannot show its pages
// without it, so it says which runtime is missing and where to get it, and ends.
#pragma once

#include <string>
#include <string_view>

namespace fernway::win32 {

// The message box's text, in Traditional Chinese.
extern const std::wstring_view kRuntimeMissingText;
// The failure written to standard error after it.
inline constexpr std::string_view kRuntimeMissingCause = "no WebView2 runtime is installed";

// Shows the message in a box titled `title` and, once the user has closed it, ends the process
// as start-up failures do (status 101).
[[noreturn]] void exit_without_runtime(std::string_view title);

}  // namespace fernway::win32
