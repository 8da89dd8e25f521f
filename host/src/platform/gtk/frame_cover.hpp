// A new page process shows nothing until its page is drawn: the window keeps the last frame of
// the page it leaves over the view meanwhile, as a navigation within one process does.
#pragma once

#include <gtk/gtk.h>

namespace fernway::gtk {

class FrameCover {
 public:
  explicit FrameCover(GtkOverlay* over) : over_(over) {}
  ~FrameCover();
  FrameCover(const FrameCover&) = delete;
  FrameCover& operator=(const FrameCover&) = delete;

  // Puts `view`'s last frame over it, until the next page has loaded and been drawn.
  void cover(GtkWidget* view);
  // The next page has loaded in the covered view; it has drawn a frame.
  void page_loaded();
  void view_drawn();
  void remove();

 private:
  static gboolean on_remove(gpointer self);

  GtkOverlay* over_;
  GtkWidget* cover_ = nullptr;
  guint remove_ = 0;     // when the cover goes
  bool loaded_ = false;  // the next page has loaded, not yet drawn
};

}  // namespace fernway::gtk
