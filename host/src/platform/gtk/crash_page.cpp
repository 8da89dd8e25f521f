/*
 * Builds a centred column of one label and one button, styled by CSS that is installed for the
 * whole screen on first use. The rules match only inside the style class put on the column, so
 * other widgets keep their look.
 */
#include "crash_page.hpp"

#include <string>

#include "gobject_ptr.hpp"

namespace fernway::gtk {
namespace {

constexpr const char* kStyleClass = "crash-page";
// Large enough to read and to press on a touch screen at a stand.
constexpr const char* kStyle =
    ".crash-page label { font-size: 36px; }"
    ".crash-page button { padding: 20px 72px; }";
constexpr int kSpacing = 40;

void add_style(GtkWidget* page) {
  // Once, for the one screen; the screen keeps the provider.
  [[maybe_unused]] static const bool installed = [] {
    // This handle drops its reference when the lambda ends, so the provider must be added to the
    // screen before that.
    GObjectPtr<GtkCssProvider> css{gtk_css_provider_new()};
    gtk_css_provider_load_from_data(css.get(), kStyle, -1, nullptr);
    gtk_style_context_add_provider_for_screen(gdk_screen_get_default(),
                                              GTK_STYLE_PROVIDER(css.get()),
                                              GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    return true;
  }();
  gtk_style_context_add_class(gtk_widget_get_style_context(page), kStyleClass);
}

}  // namespace

GtkWidget* create_crash_page(const CrashPageText& text, ReloadHandler on_reload, gpointer data) {
  GtkWidget* box = gtk_box_new(GTK_ORIENTATION_VERTICAL, kSpacing);
  add_style(box);
  gtk_widget_set_halign(box, GTK_ALIGN_CENTER);
  gtk_widget_set_valign(box, GTK_ALIGN_CENTER);
  gtk_box_pack_start(GTK_BOX(box), gtk_label_new(std::string(text.message).c_str()), FALSE, FALSE,
                     0);

  // The button's text is a label inside the column too, so it also gets the 36px font.
  GtkWidget* button = gtk_button_new_with_label(std::string(text.reload_label).c_str());
  gtk_widget_set_halign(button, GTK_ALIGN_CENTER);
  // The connection does not own data, which must stay valid for as long as the button can be
  // pressed.
  g_signal_connect(button, "clicked", G_CALLBACK(on_reload), data);
  gtk_box_pack_start(GTK_BOX(box), button, FALSE, FALSE, 0);
  return box;
}

}  // namespace fernway::gtk
