// Window `main`: a GTK window whose whole client area is the web view.
#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <functional>
#include <string>

#include "context.hpp"
#include "crash_recovery.hpp"
#include "gobject_ptr.hpp"
#include "request_router.hpp"

namespace fernway::gtk {

// A web view with the page bridge installed that takes no drops. `automation`: the view
// WebDriver drives. With `software_gl` the view offers no WebGL, so that pages fall back to the 2D
// canvas: on a software GL rasteriser WebGL is several times slower.
GObjectPtr<WebKitWebView> create_web_view(WebKitWebContext* context, bool automation,
                                          bool software_gl);

class ShellWindow final : public WindowControl {
 public:
  // Shows `view` in a new window of `app`, configured from `context`.
  ShellWindow(GtkApplication* app, const AppContext& context, GObjectPtr<WebKitWebView> view,
              const RequestRouter& router);
  ~ShellWindow() override;
  ShellWindow(const ShellWindow&) = delete;
  ShellWindow& operator=(const ShellWindow&) = delete;

  // Loads the start page (the home page).
  void load_home();
  WebKitWebView* view() const { return view_.get(); }

  std::string_view label() const override { return label_; }
  std::string title() const override;
  WindowSize inner_size() const override;
  double scale_factor() const override;
  bool is_maximized() const override;
  void close() override;

 private:
  static gboolean on_decide_policy(WebKitWebView* view, WebKitPolicyDecision* decision,
                                   WebKitPolicyDecisionType type, gpointer self);
  static gboolean on_script_message(WebKitUserContentManager* manager, JSCValue* value,
                                    WebKitScriptMessageReply* reply, gpointer self);
  static void on_view_close(WebKitWebView* view, gpointer self);
  static void on_web_process_terminated(WebKitWebView* view,
                                        WebKitWebProcessTerminationReason reason, gpointer self);
  static void on_reload_pressed(GtkButton* button, gpointer self);
  static void on_destroy(GtkWidget* window, gpointer self);

  std::string label_;
  const RequestRouter& router_;
  GObjectPtr<GtkWidget> window_;  // our reference; GTK keeps its own while the window is open
  GObjectPtr<WebKitWebView> view_;
  std::string home_uri_;
  GtkWidget* pages_;  // the web view, or the crash page in its place; owned by the window
  GtkWidget* crash_page_;
  CrashRecovery recovery_;
  bool open_ = true;
};

}  // namespace fernway::gtk
