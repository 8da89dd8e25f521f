#include "spare_view.hpp"

namespace fernway::gtk {

SpareView::SpareView(GtkStack* pages, const ViewSettings& settings, Shell& shell)
    : pages_(pages), settings_(settings), shell_(shell) {}

SpareView::~SpareView() {
  if (due_ != 0) g_source_remove(due_);
  if (view_) g_signal_handlers_disconnect_by_data(view_.get(), this);
}

void SpareView::prepare(const std::string& address, std::chrono::milliseconds delay) {
  drop();
  address_ = address;
  due_ = g_timeout_add(static_cast<guint>(delay.count()), on_due, this);
}

gboolean SpareView::on_due(gpointer data) {
  auto* self = static_cast<SpareView*>(data);
  self->due_ = 0;  // this source ends with the call
  self->make();
  return G_SOURCE_REMOVE;
}

void SpareView::make() {
  view_ = create_web_view(settings_, shell_);
  g_signal_connect(view_.get(), "decide-policy", G_CALLBACK(on_decide_policy), this);
  g_signal_connect(view_.get(), "load-changed", G_CALLBACK(on_load_changed), this);
  g_signal_connect(view_.get(), "web-process-terminated", G_CALLBACK(on_terminated), this);
  // In the stack but never its shown child until it is the window's view: WebKit loads the page
  // and paints nothing meanwhile.
  gtk_stack_add_named(pages_, GTK_WIDGET(view_.get()), "spare");
  gtk_widget_show(GTK_WIDGET(view_.get()));
  webkit_web_view_load_uri(view_.get(), address_.c_str());
}

void SpareView::drop() {
  if (due_ != 0) g_source_remove(due_);
  due_ = 0;
  if (!view_) return;
  g_signal_handlers_disconnect_by_data(view_.get(), this);
  webkit_web_view_terminate_web_process(view_.get());
  gtk_container_remove(GTK_CONTAINER(pages_), GTK_WIDGET(view_.get()));
  view_.reset();
}

GObjectPtr<WebKitWebView> SpareView::take() {
  if (view_) g_signal_handlers_disconnect_by_data(view_.get(), this);
  return std::move(view_);
}

gboolean SpareView::on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision,
                                     WebKitPolicyDecisionType type, gpointer data) {
  if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION &&
      type != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
    return FALSE;  // responses: WebKit's own rules
  }
  WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(
      WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  const NavigationKind kind = type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION
                                  ? NavigationKind::load
                                  : NavigationKind::new_window;
  const Verdict verdict = static_cast<SpareView*>(data)->shell_.decide_spare_navigation(
      uri != nullptr ? uri : "", kind);
  if (verdict == Verdict::allow) {
    webkit_policy_decision_use(decision);
  } else {
    webkit_policy_decision_ignore(decision);
  }
  return TRUE;
}

void SpareView::on_load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer data) {
  if (event == WEBKIT_LOAD_FINISHED) static_cast<SpareView*>(data)->shell_.spare_loaded();
}

void SpareView::on_terminated(WebKitWebView*, WebKitWebProcessTerminationReason, gpointer data) {
  static_cast<SpareView*>(data)->shell_.spare_ended();
}

}  // namespace fernway::gtk
