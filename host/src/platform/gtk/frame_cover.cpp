#include "frame_cover.hpp"

namespace fernway::gtk {
namespace {

// How long the cover stays: at most, and after the view has drawn the next page loaded.
constexpr guint kCoverLimitMs = 10'000;
constexpr guint kCoverAfterDrawnMs = 50;

}  // namespace

FrameCover::~FrameCover() {
  if (remove_ != 0) g_source_remove(remove_);
}

void FrameCover::cover(GtkWidget* view) {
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
  remove();
  cover_ = gtk_image_new_from_surface(frame);
  cairo_surface_destroy(frame);
  gtk_overlay_add_overlay(over_, cover_);
  gtk_widget_show(cover_);
  // Whatever becomes of the load, the cover goes.
  remove_ = g_timeout_add(kCoverLimitMs, on_remove, this);
}

void FrameCover::page_loaded() {
  if (cover_ != nullptr) loaded_ = true;
}

void FrameCover::view_drawn() {
  // Loaded is not yet drawn: the cover goes once the view has drawn a frame of the loaded page.
  if (!loaded_) return;
  loaded_ = false;
  g_source_remove(remove_);
  remove_ = g_timeout_add(kCoverAfterDrawnMs, on_remove, this);
}

void FrameCover::remove() {
  loaded_ = false;
  if (remove_ != 0) g_source_remove(remove_);
  remove_ = 0;
  if (cover_ != nullptr) gtk_widget_destroy(cover_);
  cover_ = nullptr;
}

gboolean FrameCover::on_remove(gpointer data) {
  auto* self = static_cast<FrameCover*>(data);
  self->remove_ = 0;  // this source ends with the call
  self->remove();
  return G_SOURCE_REMOVE;
}

}  // namespace fernway::gtk
