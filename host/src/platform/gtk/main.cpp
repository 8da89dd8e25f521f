// fernway on Linux: GTK 3 and WebKitGTK. Start-up builds the context on its own thread, then
// opens window `main` on the content origin; the process ends with the window.
//
// The one command-line switch, --automation, lets WebKitWebDriver drive the program.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <future>
#include <memory>
#include <string>
#include <string_view>

#include "content_scheme.hpp"
#include "context.hpp"
#include "gl_probe.hpp"
#include "gobject_ptr.hpp"
#include "shell_window.hpp"
#include "startup.hpp"
#include "window_icon.hpp"

namespace fernway::gtk {
namespace {

struct Program {
  const AppContext& context;
  GtkApplication* app;
  bool automation;
  bool software_gl;
  GObjectPtr<WebKitWebContext> web_context{};
  std::unique_ptr<ShellWindow> window{};
};

void open_window(Program& program) {
  program.window = std::make_unique<ShellWindow>(
      program.app, program.context,
      ViewSettings{program.web_context.get(), program.automation, program.software_gl});
}

WebKitWebView* on_automation_create_web_view(WebKitAutomationSession*, gpointer data) {
  auto* program = static_cast<Program*>(data);
  // The program has one window. A later session drives it too: a session ends whenever the
  // page's process does, which a fresh home page's does.
  if (program->window) return program->window->view();
  open_window(*program);
  g_application_release(G_APPLICATION(program->app));  // the window keeps the program alive now
  // WebDriver's view opens no start page of its own; the session navigates.
  return program->window->view();
}

void on_automation_started(WebKitWebContext*, WebKitAutomationSession* session, gpointer data) {
  auto* program = static_cast<Program*>(data);
  BoxedPtr<WebKitApplicationInfo, webkit_application_info_unref> info{
      webkit_application_info_new()};
  webkit_application_info_set_name(info.get(),
                                   std::string(program->context.identity.identifier).c_str());
  webkit_application_info_set_version(info.get(), PROJECT_VERSION_MAJOR, PROJECT_VERSION_MINOR,
                                      PROJECT_VERSION_PATCH);
  webkit_automation_session_set_application_info(session, info.get());
  g_signal_connect(session, "create-web-view", G_CALLBACK(on_automation_create_web_view), program);
}

// WebKit frees its caches, collects garbage and drops JIT code only under memory pressure, which
// it measures against the whole machine's memory by default: a stand left on all day grew by
// about 400 MiB a round of the five games. Against this limit the web process lets go of what
// the last page held and levels off (near 500 MiB after the home page).
constexpr unsigned kWebProcessMemoryLimitMiB = 1024;

WebKitWebContext* create_web_context() {
  BoxedPtr<WebKitMemoryPressureSettings, webkit_memory_pressure_settings_free> memory{
      webkit_memory_pressure_settings_new()};
  webkit_memory_pressure_settings_set_memory_limit(memory.get(), kWebProcessMemoryLimitMiB);
  return WEBKIT_WEB_CONTEXT(
      g_object_new(WEBKIT_TYPE_WEB_CONTEXT, "memory-pressure-settings", memory.get(), nullptr));
}

void on_activate(GtkApplication*, gpointer data) {
  auto* program = static_cast<Program*>(data);
  if (program->web_context) return;  // activated once: there is one window
  program->web_context.reset(create_web_context());
  // Every file comes from memory and every play is a new page load: caching pages and
  // resources would only hold memory that a long-running stand never gives back.
  webkit_web_context_set_cache_model(program->web_context.get(),
                                     WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
  // Requests come only from the window's view, so the window is there to answer them.
  register_content_scheme(program->web_context.get(),
                          [program]() -> const Shell* { return program->window.get(); });

  if (program->automation) {
    webkit_web_context_set_automation_allowed(program->web_context.get(), TRUE);
    g_signal_connect(program->web_context.get(), "automation-started",
                     G_CALLBACK(on_automation_started), program);
    g_application_hold(G_APPLICATION(program->app));  // until WebDriver asks for the view
    return;
  }
  open_window(*program);
  program->window->go_home();
}

int run(const AppContext& context, GtkApplication* app, bool automation, bool software_gl) {
  Program program{context, app, automation, software_gl};
  g_signal_connect(app, "activate", G_CALLBACK(on_activate), &program);
  // Only our own name goes to GApplication: there is no command line to parse.
  char* args[] = {g_get_prgname() != nullptr ? const_cast<char*>(g_get_prgname()) : nullptr,
                  nullptr};
  int status = g_application_run(G_APPLICATION(app), 1, args);
  program.window.reset();
  return status;
}

}  // namespace
}  // namespace fernway::gtk

int main(int argc, char** argv) {
  using namespace fernway;
  bool automation = false;
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--automation") automation = true;
  }
  // The web view keeps its cache and storage in a folder named after the program.
  g_set_prgname("fernway");
  g_set_application_name(std::string(kIdentity.name).c_str());

  // 1. The application. Not single-instance: a second start opens a second window.
  gtk::GObjectPtr<GtkApplication> app{
      gtk_application_new(std::string(kIdentity.identifier).c_str(), G_APPLICATION_NON_UNIQUE)};

  // Meanwhile: does this machine draw GL only in software? The web view is set up by the answer.
  std::future<bool> software_gl = std::async(std::launch::async, gtk::gl_is_software_only);

  // 2. The context, built on its own thread while this one waits.
  const AppContext context = create_context_or_exit(embedded_assets(), embedded::kWindowIcon);

  // 3. and 4. The window and its event loop, until the window closes.
  if (!gtk_init_check(nullptr, nullptr)) exit_on_failure(running_failed("cannot open the display"));
  return gtk::run(context, app.get(), automation, software_gl.get());
}
