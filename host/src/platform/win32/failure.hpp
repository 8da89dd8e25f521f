// How the Windows program fails once it runs: a message box that tells the player, in their
// words, that it could not start and what to try, with the technical cause beneath; the same
// cause on standard error; then status 101. Nobody sees a windowed program's standard error.
#pragma once

#include <windows.h>

#include <stdexcept>
#include <string>
#include <string_view>

namespace fernway::win32 {

// What the player can do about it.
enum class FailureKind {
  missing_file,    // a file of the program is missing or damaged: reinstall it
  web_view,        // WebView2 would not start or went away: restart, or update WebView2
  system,          // Windows refused something else: restart, then reinstall
  profile_folder,  // the web view's profile folder cannot be written: free it, or ask for help
  other_settings   // another copy runs the same profile with other settings: close it first
};

struct RunFailure {
  FailureKind kind;
  std::string cause;  // what failed and the system's code, in English
};

// Thrown where the program cannot go on.
class RunError : public std::runtime_error {
 public:
  RunError(FailureKind kind, const std::string& cause) : std::runtime_error(cause), kind_(kind) {}
  RunFailure failure() const { return {kind_, what()}; }

 private:
  FailureKind kind_;
};

// "<what>: 0x<code> <the system's text>": a failed call's HRESULT, as it would be searched for.
std::string hresult_error(std::string_view what, HRESULT result);

// Why WebView2 would not make an environment, from its answer: its profile folder cannot be
// written, another copy holds that profile with other settings, or the web view itself.
FailureKind environment_failure_kind(HRESULT result);

// The message box's text: the player's line, then the technical cause on a second line.
std::wstring failure_text(const RunFailure& failure);

// Shows `failure` in a message box titled `title` (nothing shows without a display), writes
// "fernway: running the application failed: <cause>" to standard error, and returns the exit
// status for it.
int report_failure(std::string_view title, const RunFailure& failure);

}  // namespace fernway::win32
