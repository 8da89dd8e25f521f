// Window `main`: a GTK window whose whole client area is the web view. It carries out the
// shell's primitives; every decision is the core's.
#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <string>

#include "gobject_ptr.hpp"
#include "shell.hpp"

namespace fernway::gtk {

// How the window's web view is made.
struct ViewSettings {
  WebKitWebContext* context;
  bool automation;   // the view WebDriver drives
  bool software_gl;  // offer no WebGL: on a software GL rasteriser it is several times slower
};

class ShellWindow final : public Shell {
 public:
  // A new window of `app`, configured from `context`, showing a new web view.
  ShellWindow(GtkApplication* app, const AppContext& context, const ViewSettings& view);
  ~ShellWindow() override;

  WebKitWebView* view() const { return view_.get(); }

  std::string title() const override;
  WindowSize inner_size() const override;
  double scale_factor() const override;
  bool is_maximized() const override;
  void close() override;

 private:
  void load(const std::string& address) override;
  void show_crash_page(const CrashPageText& text) override;
  // WebKit's view stays; its page process is the one that goes.
  void load_in_new_view(const std::string& address) override { load_in_fresh_process(address); }
  // Ends the page's process and shows `address` from a new one: the spare view's, if ready.
  void load_in_fresh_process(const std::string& address);
  // The window's signals on `view`, the current one; and off it.
  void watch(WebKitWebView* view);
  void unwatch(WebKitWebView* view);
  // While a game is shown: the home page loaded ahead in a hidden view of its own, so that
  // leaving the game shows it at once instead of waiting for a new process to start and load.
  void prepare_spare();
  void prepare_spare_soon();  // kSpareAfterLoadMs from now, unless there is one or one is due
  void drop_spare();
  // Makes the spare view the window's, showing `address`, and ends the current one.
  void show_spare(const std::string& address);
  // Puts the view's last frame over it until the next page has loaded; takes it away.
  void cover_with_last_frame();
  void uncover();

  static gboolean on_decide_policy(WebKitWebView* view, WebKitPolicyDecision* decision,
                                   WebKitPolicyDecisionType type, gpointer self);
  static gboolean on_script_message(WebKitUserContentManager* manager, JSCValue* value,
                                    WebKitScriptMessageReply* reply, gpointer self);
  static void on_view_close(WebKitWebView* view, gpointer self);
  static void on_web_process_terminated(WebKitWebView* view,
                                        WebKitWebProcessTerminationReason reason, gpointer self);
  static void on_reload_pressed(GtkButton* button, gpointer self);
  static void on_load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer self);
  static gboolean on_uncover(gpointer self);
  static gboolean on_view_drawn(GtkWidget* view, cairo_t* cr, gpointer self);
  static void on_destroy(GtkWidget* window, gpointer self);
  static void on_spare_load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer self);
  static void on_spare_terminated(WebKitWebView* view, WebKitWebProcessTerminationReason reason,
                                  gpointer self);

  GObjectPtr<GtkWidget> window_;  // our reference; GTK keeps its own while the window is open
  ViewSettings view_settings_;
  GObjectPtr<WebKitWebView> view_;
  GObjectPtr<WebKitWebView> spare_;  // hidden; the home page in a process of its own
  bool spare_ready_ = false;         // spare_ has loaded and its process lives
  guint spare_due_ = 0;              // the pending prepare_spare_soon(), if any
  GtkWidget* overlay_;               // pages_, and the cover over them while one is shown
  GtkWidget* pages_;                 // the web view, or the crash page in its place
  GtkWidget* cover_ = nullptr;       // the last frame of a page left for a fresh process
  guint uncover_ = 0;                // when the cover goes
  bool loaded_under_cover_ = false;  // the next page has loaded, not yet drawn
  GtkWidget* crash_page_ = nullptr;  // made when first shown; owned by the window
  guint fresh_load_ = 0;             // the pending load_in_fresh_process(), if any
  gint64 navigation_decided_ = 0;    // when the view's navigation was let go, until drawn loaded
  bool navigation_loaded_ = false;
  bool open_ = true;
};

}  // namespace fernway::gtk
