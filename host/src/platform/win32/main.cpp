// fernway on Windows: a Win32 window with the WebView2 web view. Start-up builds the context on
// its own thread, makes sure the WebView2 runtime is there, then opens window `main`; the
// process ends with the window. Every failure from then on is shown to the player.
#include <windows.h>

#include <exception>
#include <optional>

#include "com.hpp"
#include "context.hpp"
#include "failure.hpp"
#include "runtime_message.hpp"
#include "shell_window.hpp"
#include "startup.hpp"
#include "webview2_loader.hpp"
#include "window_icon.hpp"

namespace fernway::win32 {
namespace {

// Opens window `main` and runs it until it closes; the failure that ended it, if one did.
std::optional<RunFailure> run(HINSTANCE instance, const AppContext& context, int& status) {
  try {
    const WebView2Loader loader = WebView2Loader::beside_program();
    if (!loader.runtime_version()) exit_without_runtime(context.identity.name);
    const ComApartment com;
    ShellWindow window(instance, context, loader);
    status = run_message_loop(window);
    return window.failure();
  } catch (const RunError& error) {
    return error.failure();
  } catch (const std::exception& error) {
    return RunFailure{FailureKind::system, error.what()};
  }
}

}  // namespace
}  // namespace fernway::win32

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  using namespace fernway;
  // Logical pixels follow each monitor's scale. Nothing to do when it cannot be set: the
  // system then scales the whole window.
  SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);

  // 1. The application needs no object of its own here: the window class is registered with
  //    the window. 2. The context, built on its own thread while this one waits.
  const AppContext context = create_context_or_exit(embedded_assets(), embedded::kWindowIcon);

  // 3. and 4. The window and its message loop, until the window closes. Without the web view's
  //    runtime there is nothing to show: the user is told so before any window opens.
  int status = 0;
  const auto failure = win32::run(instance, context, status);
  if (failure) return win32::report_failure(context.identity.name, *failure);
  return status;
}
