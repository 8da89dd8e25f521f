#include "web_view.hpp"

#include <string>

#include "page_bridge.hpp"

namespace fernway::gtk {
namespace {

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

}  // namespace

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

}  // namespace fernway::gtk
