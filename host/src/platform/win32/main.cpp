// fernway on Windows: a Win32 window with the WebView2 web view. Start-up builds the context on
// its own thread, makes sure the WebView2 runtime is there, then opens window `main`; the
// process ends with the window.
#include <objbase.h>
#include <windows.h>

#include <exception>
#include <stdexcept>

#include "context.hpp"
#include "runtime_message.hpp"
#include "shell_window.hpp"
#include "startup.hpp"
#include "text.hpp"
#include "webview2_loader.hpp"
#include "window_icon.hpp"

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
  try {
    const win32::WebView2Loader loader = win32::WebView2Loader::beside_program();
    if (!loader.runtime_version()) win32::exit_without_runtime(context.identity.name);
    // WebView2 lives in a single-threaded apartment on this thread.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    if (FAILED(com)) {
      throw std::runtime_error(win32::system_error("cannot start COM", static_cast<DWORD>(com)));
    }
    int status;
    {
      win32::ShellWindow window(instance, context, loader);
      status = win32::run_message_loop(window);
    }
    CoUninitialize();
    return status;
  } catch (const std::exception& error) {
    exit_on_failure(running_failed(error.what()));
  }
}
