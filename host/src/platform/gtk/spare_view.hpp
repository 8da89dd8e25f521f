// The hidden spare view of the window: the home page loaded ahead in a page process of its own
// while a game shows. It carries out the shell's spare primitives; the shell decides when.
#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <chrono>
#include <string>

#include "gobject_ptr.hpp"
#include "shell.hpp"
#include "web_view.hpp"

namespace fernway::gtk {

class SpareView {
 public:
  // Spares go into `pages` (never its shown child until taken) and report to `shell`.
  SpareView(GtkStack* pages, const ViewSettings& settings, Shell& shell);
  ~SpareView();
  SpareView(const SpareView&) = delete;
  SpareView& operator=(const SpareView&) = delete;

  void prepare(const std::string& address, std::chrono::milliseconds delay);
  void drop();
  // The spare, for the window to make its view: out of this object's hands, still in `pages`.
  GObjectPtr<WebKitWebView> take();

 private:
  void make();
  static gboolean on_due(gpointer self);
  static gboolean on_decide_policy(WebKitWebView* view, WebKitPolicyDecision* decision,
                                   WebKitPolicyDecisionType type, gpointer self);
  static void on_load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer self);
  static void on_terminated(WebKitWebView* view, WebKitWebProcessTerminationReason reason,
                            gpointer self);

  GtkStack* pages_;
  ViewSettings settings_;
  Shell& shell_;
  GObjectPtr<WebKitWebView> view_;
  std::string address_;
  guint due_ = 0;  // the pending make(), if any
};

}  // namespace fernway::gtk
