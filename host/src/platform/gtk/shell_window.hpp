// Window `main`: a GTK window whose whole client area is the web view. It carries out the
// shell's primitives, its spare view's among them, and hands its views' events in; every
// decision is the core's.
#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <optional>
#include <string>

#include "frame_cover.hpp"
#include "gobject_ptr.hpp"
#include "shell.hpp"
#include "spare_view.hpp"
#include "web_view.hpp"

namespace fernway::gtk {

class ShellWindow final : public Shell, private SpareHomeView {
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
  void prepare_spare(const std::string& address, std::chrono::milliseconds delay) override;
  void drop_spare() override;
  void swap_in_spare() override;
  void end_page_process() override;
  // WebKit's view stays; its page process is the one that goes, as when a game is left.
  void load_in_new_view(const std::string& address) override { leave_game_for_home_soon(address); }
  // The leave verdict for `address`, carried out once WebKit's decision has returned.
  void leave_game_for_home_soon(const std::string& address);
  // The window's signals on `view`, the current one; and off it.
  void watch(WebKitWebView* view);
  void unwatch(WebKitWebView* view);

  static gboolean on_decide_policy(WebKitWebView* view, WebKitPolicyDecision* decision,
                                   WebKitPolicyDecisionType type, gpointer self);
  static gboolean on_script_message(WebKitUserContentManager* manager, JSCValue* value,
                                    WebKitScriptMessageReply* reply, gpointer self);
  static void on_view_close(WebKitWebView* view, gpointer self);
  static void on_web_process_terminated(WebKitWebView* view,
                                        WebKitWebProcessTerminationReason reason, gpointer self);
  static void on_reload_pressed(GtkButton* button, gpointer self);
  static void on_load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer self);
  static gboolean on_view_drawn(GtkWidget* view, cairo_t* cr, gpointer self);
  static void on_destroy(GtkWidget* window, gpointer self);

  GObjectPtr<GtkWidget> window_;  // our reference; GTK keeps its own while the window is open
  GObjectPtr<WebKitWebView> view_;
  GtkWidget* overlay_;               // pages_, and the cover over them while one is shown
  GtkWidget* pages_;                 // the web view, or the crash page in its place
  std::optional<FrameCover> cover_;  // the last frame of a page left for a fresh process
  std::optional<SpareView> spare_;   // hidden; the home page in a process of its own
  GtkWidget* crash_page_ = nullptr;  // made when first shown; owned by the window
  guint leave_soon_ = 0;             // the pending leave_game_for_home_soon(), if any
  gint64 navigation_decided_ = 0;    // when the view's navigation was let go, until drawn loaded
  bool navigation_loaded_ = false;
  bool open_ = true;
};

}  // namespace fernway::gtk
