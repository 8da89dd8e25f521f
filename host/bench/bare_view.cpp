// fernway-bare-view: the floor the program's start-up is measured against (benchmarks only,
// never installed). The smallest GTK 3 + WebKitGTK window that serves a content tree as it is,
// from memory (the files mapped, no decoding), under the program's origin: no page bridge, no
// navigation policy, no content sniffing (the type follows the extension). Same window size and
// state as the program, and the same choice of drawing for machines without a GPU.
//
// Built a second time against GTK 4 and WebKitGTK 6.0 (fernway-bare-view-gtk4), to measure that
// port beside the program (host/bench/versus-browser.mjs --view). GTK 4 picks its renderer from
// GSK_RENDERER (gl, cairo); --no-compositing there is the program's choice without a GPU
// (WebKit paints the damaged area on the CPU and composites nothing).
//
//   fernway-bare-view TREE [--automation] [--no-compositing]
#include <gtk/gtk.h>
#if GTK_CHECK_VERSION(4, 0, 0)
#include <webkit/webkit.h>
#else
#include <webkit2/webkit2.h>
#endif

#include <cstring>
#include <future>
#include <string>
#include <string_view>

#include "gl_probe.hpp"

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 940;

struct Bare {
  std::string tree;
  bool automation = false;
  bool compositing = true;
  bool software_gl = false;
  WebKitWebContext* context = nullptr;
  GMainLoop* loop = nullptr;
  GtkWidget* window = nullptr;
};

std::string_view type_of(std::string_view path) {
  const std::string_view ext = path.substr(path.rfind('.') + 1);
  if (ext == "css") return "text/css";
  if (ext == "js") return "text/javascript";
  if (ext == "json") return "application/json";
  if (ext == "png") return "image/png";
  if (ext == "txt") return "text/plain";
  return "text/html";
}

void serve(WebKitURISchemeRequest* request, gpointer data) {
  const auto* bare = static_cast<const Bare*>(data);
  std::string path = webkit_uri_scheme_request_get_path(request);
  if (path.empty() || path == "/") path = "/index.html";
  GMappedFile* file = g_mapped_file_new((bare->tree + path).c_str(), FALSE, nullptr);
  if (file == nullptr) {
    GError* error = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "no such file");
    webkit_uri_scheme_request_finish_error(request, error);
    g_error_free(error);
    return;
  }
  GBytes* bytes = g_mapped_file_get_bytes(file);
  g_mapped_file_unref(file);
  GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
  webkit_uri_scheme_request_finish(request, stream, static_cast<gint64>(g_bytes_get_size(bytes)),
                                   std::string(type_of(path)).c_str());
  g_object_unref(stream);
  g_bytes_unref(bytes);
}

GtkWidget* open_window(Bare& bare, bool controlled) {
  WebKitSettings* settings = webkit_settings_new();
  if (bare.software_gl) webkit_settings_set_enable_webgl(settings, FALSE);
  if (!bare.compositing) {
    webkit_settings_set_enable_2d_canvas_acceleration(settings, FALSE);
    webkit_settings_set_hardware_acceleration_policy(settings,
                                                     WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
  }
  GtkWidget* view =
      GTK_WIDGET(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", bare.context, "settings",
                              settings, "is-controlled-by-automation", controlled, nullptr));
  g_object_unref(settings);
#if GTK_CHECK_VERSION(4, 0, 0)
  bare.window = gtk_window_new();
  gtk_window_set_child(GTK_WINDOW(bare.window), view);
  g_signal_connect_swapped(view, "close", G_CALLBACK(gtk_window_destroy), bare.window);
#else
  bare.window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_container_add(GTK_CONTAINER(bare.window), view);
  g_signal_connect_swapped(view, "close", G_CALLBACK(gtk_widget_destroy), bare.window);
#endif
  gtk_window_set_default_size(GTK_WINDOW(bare.window), kWidth, kHeight);
  gtk_window_maximize(GTK_WINDOW(bare.window));
  g_signal_connect_swapped(bare.window, "destroy", G_CALLBACK(g_main_loop_quit), bare.loop);
#if GTK_CHECK_VERSION(4, 0, 0)
  gtk_window_present(GTK_WINDOW(bare.window));
#else
  gtk_widget_show_all(bare.window);
#endif
  return view;
}

WebKitWebView* on_create_web_view(WebKitAutomationSession*, gpointer data) {
  auto* bare = static_cast<Bare*>(data);
  if (bare->window != nullptr) return nullptr;
  return WEBKIT_WEB_VIEW(open_window(*bare, true));
}

void on_automation_started(WebKitWebContext*, WebKitAutomationSession* session, gpointer data) {
  g_signal_connect(session, "create-web-view", G_CALLBACK(on_create_web_view), data);
}

}  // namespace

int main(int argc, char** argv) {
  Bare bare;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--automation") == 0) {
      bare.automation = true;
    } else if (std::strcmp(argv[i], "--no-compositing") == 0) {
      bare.compositing = false;
    } else {
      bare.tree = argv[i];
    }
  }
  if (bare.tree.empty()) {
    g_printerr("usage: fernway-bare-view TREE [--automation] [--no-compositing]\n");
    return 2;
  }
  g_set_prgname("fernway-bare-view");
  // As the program does it: asked while GTK starts.
  std::future<bool> software_gl = std::async(std::launch::async, fernway::gtk::gl_is_software_only);
#if GTK_CHECK_VERSION(4, 0, 0)
  gtk_init();
#else
  gtk_init(nullptr, nullptr);
#endif
  bare.software_gl = software_gl.get();
  bare.loop = g_main_loop_new(nullptr, FALSE);

  bare.context = webkit_web_context_new();
  webkit_web_context_register_uri_scheme(bare.context, "fernway", serve, &bare, nullptr);
  if (bare.automation) {
    webkit_web_context_set_automation_allowed(bare.context, TRUE);
    g_signal_connect(bare.context, "automation-started", G_CALLBACK(on_automation_started), &bare);
  } else {
    webkit_web_view_load_uri(WEBKIT_WEB_VIEW(open_window(bare, false)),
                             "fernway://localhost/index.html");
  }
  g_main_loop_run(bare.loop);
  g_object_unref(bare.context);
  g_main_loop_unref(bare.loop);
  return 0;
}
