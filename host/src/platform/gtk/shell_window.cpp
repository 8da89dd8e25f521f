#include "shell_window.hpp"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include "content_scheme.hpp"
#include "crash_page.hpp"
#include "page_bridge.hpp"

namespace fernway::gtk {
namespace {

// With G_MESSAGES_DEBUG=fernway the window tells when a page is first drawn after its navigation
// (host/bench/home-after-game.mjs reads it).
constexpr const char* kLogDomain = "fernway";

GdkPixbuf* icon_pixbuf(std::span<const std::uint8_t> rgba) {
  // GdkPixbuf copies nothing: the bytes are static for the life of the program.
  return gdk_pixbuf_new_from_data(rgba.data(), GDK_COLORSPACE_RGB, TRUE, 8, kWindowIconSize,
                                  kWindowIconSize, kWindowIconSize * 4, nullptr, nullptr);
}

}  // namespace

ShellWindow::ShellWindow(GtkApplication* app, const AppContext& context, const ViewSettings& view)
    : Shell(context, kContentOrigin), view_(create_web_view(view, *this)) {
  GtkWidget* window = gtk_application_window_new(app);
  window_.reset(GTK_WIDGET(g_object_ref(window)));
  GtkWindow* w = GTK_WINDOW(window);
  const WindowConfig& config = context.window;
  gtk_window_set_title(w, std::string(config.title).c_str());
  gtk_window_set_default_size(w, config.width, config.height);
  gtk_window_set_decorated(w, config.decorated);
  gtk_window_set_resizable(w, config.resizable);
  GObjectPtr<GdkPixbuf> icon{icon_pixbuf(context.window_icon)};
  gtk_window_set_icon(w, icon.get());
  if (config.maximized) gtk_window_maximize(w);

  pages_ = gtk_stack_new();
  gtk_stack_add_named(GTK_STACK(pages_), GTK_WIDGET(view_.get()), "view");
  overlay_ = gtk_overlay_new();
  gtk_container_add(GTK_CONTAINER(overlay_), pages_);
  gtk_container_add(GTK_CONTAINER(window), overlay_);
  cover_.emplace(GTK_OVERLAY(overlay_));
  spare_.emplace(GTK_STACK(pages_), view, *this);
  keep_spare_home(*this);
  watch(view_.get());
  g_signal_connect(window, "destroy", G_CALLBACK(on_destroy), this);

  gtk_widget_show_all(window);
  gtk_stack_set_visible_child(GTK_STACK(pages_), GTK_WIDGET(view_.get()));
  gtk_window_present(w);
}

ShellWindow::~ShellWindow() {
  if (leave_soon_ != 0) g_source_remove(leave_soon_);
  unwatch(view_.get());
  spare_.reset();
  cover_.reset();
  g_signal_handlers_disconnect_by_data(window_.get(), this);
  if (open_) gtk_widget_destroy(window_.get());
}

void ShellWindow::watch(WebKitWebView* view) {
  g_signal_connect(view, "decide-policy", G_CALLBACK(on_decide_policy), this);
  g_signal_connect(view, "close", G_CALLBACK(on_view_close), this);
  g_signal_connect(view, "load-changed", G_CALLBACK(on_load_changed), this);
  g_signal_connect_after(view, "draw", G_CALLBACK(on_view_drawn), this);
  g_signal_connect(view, "web-process-terminated", G_CALLBACK(on_web_process_terminated), this);
  g_signal_connect(webkit_web_view_get_user_content_manager(view),
                   ("script-message-with-reply-received::" + std::string(kBridgeHandler)).c_str(),
                   G_CALLBACK(on_script_message), this);
}

void ShellWindow::unwatch(WebKitWebView* view) {
  g_signal_handlers_disconnect_by_data(view, this);
  g_signal_handlers_disconnect_by_data(webkit_web_view_get_user_content_manager(view), this);
}

void ShellWindow::load(const std::string& address) {
  gtk_stack_set_visible_child(GTK_STACK(pages_), GTK_WIDGET(view_.get()));
  webkit_web_view_load_uri(view_.get(), address.c_str());
}

void ShellWindow::leave_game_for_home_soon(const std::string& address) {
  // Not from inside the policy decision: the process asking is the one that ends.
  struct Leave {
    ShellWindow* self;
    std::string address;
  };
  if (leave_soon_ != 0) g_source_remove(leave_soon_);  // the later address wins
  leave_soon_ = g_idle_add_full(
      G_PRIORITY_DEFAULT,
      [](gpointer data) -> gboolean {
        auto* leave = static_cast<Leave*>(data);
        leave->self->leave_soon_ = 0;
        leave->self->leave_game_for_home(leave->address);
        return G_SOURCE_REMOVE;
      },
      new Leave{this, address}, [](gpointer data) { delete static_cast<Leave*>(data); });
}

void ShellWindow::prepare_spare(const std::string& address, std::chrono::milliseconds delay) {
  spare_->prepare(address, delay);
}

void ShellWindow::drop_spare() {
  spare_->drop();
}

void ShellWindow::swap_in_spare() {
  cover_->cover(GTK_WIDGET(view_.get()));  // until the spare view has drawn
  GObjectPtr<WebKitWebView> left = std::move(view_);
  unwatch(left.get());
  webkit_web_view_terminate_web_process(left.get());
  view_ = spare_->take();
  watch(view_.get());
  gtk_stack_set_visible_child(GTK_STACK(pages_), GTK_WIDGET(view_.get()));
  gtk_container_remove(GTK_CONTAINER(pages_), GTK_WIDGET(left.get()));
  cover_->page_loaded();  // the spare's page has loaded already
  navigation_loaded_ = true;
}

void ShellWindow::end_page_process() {
  cover_->cover(GTK_WIDGET(view_.get()));
  webkit_web_view_terminate_web_process(view_.get());
}

void ShellWindow::on_load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer data) {
  auto* self = static_cast<ShellWindow*>(data);
  if (event != WEBKIT_LOAD_FINISHED) return;
  self->cover_->page_loaded();
  self->navigation_loaded_ = true;
  const char* uri = webkit_web_view_get_uri(view);
  self->page_loaded(uri != nullptr ? uri : "");
}

gboolean ShellWindow::on_view_drawn(GtkWidget*, cairo_t*, gpointer data) {
  auto* self = static_cast<ShellWindow*>(data);
  if (self->navigation_loaded_ && self->navigation_decided_ != 0) {
    g_log(kLogDomain, G_LOG_LEVEL_DEBUG, "page drawn %" G_GINT64_FORMAT " ms after its navigation",
          (g_get_monotonic_time() - self->navigation_decided_) / 1000);
    self->navigation_decided_ = 0;
  }
  self->cover_->view_drawn();
  return FALSE;
}

void ShellWindow::show_crash_page(const CrashPageText& text) {
  cover_->remove();
  if (crash_page_ == nullptr) {
    crash_page_ = create_crash_page(text, on_reload_pressed, this);
    gtk_stack_add_named(GTK_STACK(pages_), crash_page_, "crash");
    gtk_widget_show_all(crash_page_);
  }
  gtk_stack_set_visible_child(GTK_STACK(pages_), crash_page_);
  gtk_widget_child_focus(crash_page_, GTK_DIR_TAB_FORWARD);  // Enter presses reload
}

std::string ShellWindow::title() const {
  const char* title = gtk_window_get_title(GTK_WINDOW(window_.get()));
  return title != nullptr ? title : "";
}

WindowSize ShellWindow::inner_size() const {
  // The view (or the page in its place) fills the client area.
  return {gtk_widget_get_allocated_width(pages_), gtk_widget_get_allocated_height(pages_)};
}

double ShellWindow::scale_factor() const {
  return gtk_widget_get_scale_factor(window_.get());
}

bool ShellWindow::is_maximized() const {
  return gtk_window_is_maximized(GTK_WINDOW(window_.get()));
}

void ShellWindow::close() {
  if (!open_) return;
  // After the reply has gone back to the page, as if the close button were pressed.
  g_idle_add_full(
      G_PRIORITY_DEFAULT_IDLE,
      [](gpointer window) -> gboolean {
        gtk_window_close(GTK_WINDOW(window));
        return G_SOURCE_REMOVE;
      },
      g_object_ref(window_.get()), g_object_unref);
}

gboolean ShellWindow::on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision,
                                       WebKitPolicyDecisionType type, gpointer data) {
  if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION &&
      type != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
    return FALSE;  // responses: WebKit's own rules
  }
  auto* self = static_cast<ShellWindow*>(data);
  WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(
      WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  const char* raw_uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  const std::string uri = raw_uri != nullptr ? raw_uri : "";
  const NavigationKind kind = type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION
                                  ? NavigationKind::load
                                  : NavigationKind::new_window;
  const char* shown = webkit_web_view_get_uri(self->view_.get());
  const Verdict verdict = self->decide_navigation(uri, kind, shown != nullptr ? shown : "");
  if (verdict != Verdict::refuse && self->navigation_decided_ == 0) {
    self->navigation_decided_ = g_get_monotonic_time();  // a leave's own load that follows keeps it
    self->navigation_loaded_ = false;
  }
  switch (verdict) {
    case Verdict::allow:
      webkit_policy_decision_use(decision);
      break;
    case Verdict::refuse:
      webkit_policy_decision_ignore(decision);
      break;
    case Verdict::leave_game_for_home:
      // WebKit would keep the game's page in its process: the home page comes in a new one.
      webkit_policy_decision_ignore(decision);
      self->leave_game_for_home_soon(uri);
      break;
  }
  return TRUE;
}

gboolean ShellWindow::on_script_message(WebKitUserContentManager*, JSCValue* value,
                                        WebKitScriptMessageReply* reply, gpointer data) {
  auto* self = static_cast<ShellWindow*>(data);
  if (!jsc_value_is_string(value)) {
    webkit_script_message_reply_return_error_message(reply, "malformed message");
    return TRUE;
  }
  GCharPtr text{jsc_value_to_string(value)};
  const char* caller = webkit_web_view_get_uri(self->view_.get());
  const auto answer = self->receive_message(text.get(), caller != nullptr ? caller : "");
  if (!answer) {
    webkit_script_message_reply_return_error_message(reply, "malformed message");
    return TRUE;
  }
  GObjectPtr<JSCValue> carried{jsc_value_new_string(jsc_value_get_context(value), answer->c_str())};
  webkit_script_message_reply_return_value(reply, carried.get());
  return TRUE;
}

void ShellWindow::on_view_close(WebKitWebView*, gpointer data) {
  static_cast<ShellWindow*>(data)->page_requested_close();
}

void ShellWindow::on_web_process_terminated(WebKitWebView*,
                                            WebKitWebProcessTerminationReason reason,
                                            gpointer data) {
  if (reason == WEBKIT_WEB_PROCESS_TERMINATED_BY_API) return;  // ended for a fresh one: no crash
  auto* self = static_cast<ShellWindow*>(data);
  g_message("the page's process %s",
            reason == WEBKIT_WEB_PROCESS_EXCEEDED_MEMORY_LIMIT ? "ran out of memory" : "ended");
  self->page_process_died();
}

void ShellWindow::on_reload_pressed(GtkButton*, gpointer data) {
  static_cast<ShellWindow*>(data)->go_home();
}

void ShellWindow::on_destroy(GtkWidget*, gpointer data) {
  static_cast<ShellWindow*>(data)->open_ = false;
}

}  // namespace fernway::gtk
