#include "shell_window.hpp"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include "content_scheme.hpp"
#include "crash_page.hpp"
#include "origin.hpp"
#include "page_bridge.hpp"

namespace fernway::gtk {
namespace {

// How long the last frame of a page left for a fresh process stays over the view: at most, and
// after the view has drawn the next page loaded.
constexpr guint kCoverLimitMs = 10'000;
constexpr guint kCoverAfterDrawnMs = 50;
// How long after a game page has loaded its spare home page starts: not while the game itself
// still loads and draws its first screens, which it would slow on two cores.
constexpr guint kSpareAfterLoadMs = 3'000;
// With G_MESSAGES_DEBUG=fernway the window tells when a page is first drawn after its navigation
// (host/bench/home-after-game.mjs reads it).
constexpr const char* kLogDomain = "fernway";

void install_page_bridge(WebKitUserContentManager* manager, const Shell& shell) {
  const std::string pattern = shell.origin_pattern();
  const char* allow[] = {pattern.c_str(), nullptr};
  const std::string source = page_bridge_script(shell.origin(), BridgeChannel::promise_reply);
  // Top frame only, content origin only, before any page script runs.
  BoxedPtr<WebKitUserScript, webkit_user_script_unref> script{
      webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, allow, nullptr)};
  webkit_user_content_manager_add_script(manager, script.get());
  webkit_user_content_manager_register_script_message_handler_with_reply(
      manager, std::string(kBridgeHandler).c_str(), nullptr);
}

GdkPixbuf* icon_pixbuf(std::span<const std::uint8_t> rgba) {
  // GdkPixbuf copies nothing: the bytes are static for the life of the program.
  return gdk_pixbuf_new_from_data(rgba.data(), GDK_COLORSPACE_RGB, TRUE, 8, kWindowIconSize,
                                  kWindowIconSize, kWindowIconSize * 4, nullptr, nullptr);
}

// A web view with the page bridge of `shell` installed that takes no drops.
GObjectPtr<WebKitWebView> create_web_view(const ViewSettings& with, const Shell& shell) {
  GObjectPtr<WebKitUserContentManager> manager{webkit_user_content_manager_new()};
  install_page_bridge(manager.get(), shell);
  GObjectPtr<WebKitSettings> settings{webkit_settings_new()};
  webkit_settings_set_enable_javascript(settings.get(), TRUE);
  webkit_settings_set_enable_developer_extras(settings.get(), FALSE);
  // Without a GPU the games draw on a 2D canvas, which Skia draws faster on the CPU than
  // through a software GL. Compositing goes too: composited on llvmpipe, every frame of the
  // whole window was blended again (1.8 of the 2 cores in play, about 30 frames shown a second),
  // where painting only the damaged canvas area takes 1.2 cores and shows 45 to 55.
  if (with.software_gl) {
    webkit_settings_set_enable_webgl(settings.get(), FALSE);
    webkit_settings_set_enable_2d_canvas_acceleration(settings.get(), FALSE);
    webkit_settings_set_hardware_acceleration_policy(settings.get(),
                                                     WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
  }
  auto* view = WEBKIT_WEB_VIEW(g_object_new(
      WEBKIT_TYPE_WEB_VIEW, "web-context", with.context, "user-content-manager", manager.get(),
      "settings", settings.get(), "is-controlled-by-automation", with.automation, nullptr));
  // A file dragged over the page would reach its scripts as drag events; nothing here takes
  // drops, so the view is no drop target at all.
  gtk_drag_dest_unset(GTK_WIDGET(view));
  // Views start floating; our handle owns the one reference.
  return GObjectPtr<WebKitWebView>{WEBKIT_WEB_VIEW(g_object_ref_sink(view))};
}

}  // namespace

ShellWindow::ShellWindow(GtkApplication* app, const AppContext& context, const ViewSettings& view)
    : Shell(context, kContentOrigin), view_settings_(view), view_(create_web_view(view, *this)) {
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
  watch(view_.get());
  g_signal_connect(window, "destroy", G_CALLBACK(on_destroy), this);

  gtk_widget_show_all(window);
  gtk_stack_set_visible_child(GTK_STACK(pages_), GTK_WIDGET(view_.get()));
  gtk_window_present(w);
}

ShellWindow::~ShellWindow() {
  if (fresh_load_ != 0) g_source_remove(fresh_load_);
  if (uncover_ != 0) g_source_remove(uncover_);
  if (spare_due_ != 0) g_source_remove(spare_due_);
  unwatch(view_.get());
  if (spare_) g_signal_handlers_disconnect_by_data(spare_.get(), this);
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

void ShellWindow::load_in_fresh_process(const std::string& address) {
  // Not from inside the policy decision: the process asking is the one that ends.
  struct Fresh {
    ShellWindow* self;
    std::string address;
  };
  if (fresh_load_ != 0) g_source_remove(fresh_load_);  // the later address wins
  fresh_load_ = g_idle_add_full(
      G_PRIORITY_DEFAULT,
      [](gpointer data) -> gboolean {
        auto* fresh = static_cast<Fresh*>(data);
        ShellWindow* self = fresh->self;
        self->fresh_load_ = 0;
        if (self->spare_ready_) {
          self->show_spare(fresh->address);
          return G_SOURCE_REMOVE;
        }
        self->drop_spare();
        self->cover_with_last_frame();
        webkit_web_view_terminate_web_process(self->view_.get());
        self->load_own(fresh->address);
        return G_SOURCE_REMOVE;
      },
      new Fresh{this, address}, [](gpointer data) { delete static_cast<Fresh*>(data); });
}

void ShellWindow::prepare_spare() {
  spare_ = create_web_view(view_settings_, *this);
  spare_ready_ = false;
  g_signal_connect(spare_.get(), "load-changed", G_CALLBACK(on_spare_load_changed), this);
  g_signal_connect(spare_.get(), "web-process-terminated", G_CALLBACK(on_spare_terminated), this);
  // In the stack but never its shown child until it is the window's view: WebKit loads the page
  // and paints nothing meanwhile. The pages leave a game for home by "./".
  gtk_stack_add_named(GTK_STACK(pages_), GTK_WIDGET(spare_.get()), "spare");
  gtk_widget_show(GTK_WIDGET(spare_.get()));
  webkit_web_view_load_uri(spare_.get(), (origin() + "/").c_str());
}

void ShellWindow::prepare_spare_soon() {
  if (spare_ || spare_due_ != 0) return;
  spare_due_ = g_timeout_add(
      kSpareAfterLoadMs,
      [](gpointer data) -> gboolean {
        auto* self = static_cast<ShellWindow*>(data);
        self->spare_due_ = 0;
        self->prepare_spare();
        return G_SOURCE_REMOVE;
      },
      this);
}

void ShellWindow::drop_spare() {
  if (spare_due_ != 0) g_source_remove(spare_due_);
  spare_due_ = 0;
  spare_ready_ = false;
  if (!spare_) return;
  g_signal_handlers_disconnect_by_data(spare_.get(), this);
  webkit_web_view_terminate_web_process(spare_.get());
  gtk_container_remove(GTK_CONTAINER(pages_), GTK_WIDGET(spare_.get()));
  spare_.reset();
}

void ShellWindow::show_spare(const std::string& address) {
  cover_with_last_frame();  // until the spare view has drawn
  GObjectPtr<WebKitWebView> left = std::move(view_);
  unwatch(left.get());
  webkit_web_view_terminate_web_process(left.get());
  g_signal_handlers_disconnect_by_data(spare_.get(), this);
  view_ = std::move(spare_);
  spare_ready_ = false;
  watch(view_.get());
  gtk_stack_set_visible_child(GTK_STACK(pages_), GTK_WIDGET(view_.get()));
  gtk_container_remove(GTK_CONTAINER(pages_), GTK_WIDGET(left.get()));
  const char* shown = webkit_web_view_get_uri(view_.get());
  if (shown != nullptr && address == shown) {
    loaded_under_cover_ = cover_ != nullptr;
    navigation_loaded_ = true;
  } else {
    load_own(address);
  }
}

void ShellWindow::on_spare_load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer data) {
  if (event == WEBKIT_LOAD_FINISHED) static_cast<ShellWindow*>(data)->spare_ready_ = true;
}

void ShellWindow::on_spare_terminated(WebKitWebView*, WebKitWebProcessTerminationReason,
                                      gpointer data) {
  static_cast<ShellWindow*>(data)->spare_ready_ = false;  // the next leave drops it
}

void ShellWindow::cover_with_last_frame() {
  // A new page process shows nothing until its page is drawn: the window keeps the last frame of
  // the page it leaves over the view meanwhile, as a navigation within one process does.
  GtkWidget* view = GTK_WIDGET(view_.get());
  GdkWindow* drawn = gtk_widget_get_window(view);
  const int width = gtk_widget_get_allocated_width(view);
  const int height = gtk_widget_get_allocated_height(view);
  if (drawn == nullptr || width <= 0 || height <= 0) return;
  const int scale = gtk_widget_get_scale_factor(view);
  cairo_surface_t* frame = gdk_window_create_similar_image_surface(
      drawn, CAIRO_FORMAT_ARGB32, width * scale, height * scale, scale);
  cairo_t* cr = cairo_create(frame);
  gtk_widget_draw(view, cr);
  cairo_destroy(cr);
  uncover();
  cover_ = gtk_image_new_from_surface(frame);
  cairo_surface_destroy(frame);
  gtk_overlay_add_overlay(GTK_OVERLAY(overlay_), cover_);
  gtk_widget_show(cover_);
  // Whatever becomes of the load, the cover goes.
  uncover_ = g_timeout_add(kCoverLimitMs, on_uncover, this);
}

void ShellWindow::uncover() {
  loaded_under_cover_ = false;
  if (uncover_ != 0) g_source_remove(uncover_);
  uncover_ = 0;
  if (cover_ != nullptr) gtk_widget_destroy(cover_);
  cover_ = nullptr;
}

gboolean ShellWindow::on_uncover(gpointer data) {
  auto* self = static_cast<ShellWindow*>(data);
  self->uncover_ = 0;  // this source ends with the call
  self->uncover();
  return G_SOURCE_REMOVE;
}

void ShellWindow::on_load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer data) {
  auto* self = static_cast<ShellWindow*>(data);
  if (event != WEBKIT_LOAD_FINISHED) return;
  if (self->cover_ != nullptr) self->loaded_under_cover_ = true;
  self->navigation_loaded_ = true;
  const char* raw_uri = webkit_web_view_get_uri(view);
  const std::string_view uri = raw_uri != nullptr ? raw_uri : "";
  // The spare is for leaving a game; any other way home lets it go.
  if (self->is_home(uri)) {
    self->drop_spare();
  } else if (is_on_origin(uri, self->origin())) {
    self->prepare_spare_soon();
  }
}

gboolean ShellWindow::on_view_drawn(GtkWidget*, cairo_t*, gpointer data) {
  // Loaded is not yet drawn: the cover goes once the view has drawn a frame of the loaded page.
  auto* self = static_cast<ShellWindow*>(data);
  if (self->navigation_loaded_ && self->navigation_decided_ != 0) {
    g_log(kLogDomain, G_LOG_LEVEL_DEBUG, "page drawn %" G_GINT64_FORMAT " ms after its navigation",
          (g_get_monotonic_time() - self->navigation_decided_) / 1000);
    self->navigation_decided_ = 0;
  }
  if (self->loaded_under_cover_) {
    self->loaded_under_cover_ = false;
    g_source_remove(self->uncover_);
    self->uncover_ = g_timeout_add(kCoverAfterDrawnMs, on_uncover, self);
  }
  return FALSE;
}

void ShellWindow::show_crash_page(const CrashPageText& text) {
  uncover();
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
      self->load_in_fresh_process(uri);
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
  self->drop_spare();  // the home page comes back in the view itself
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
