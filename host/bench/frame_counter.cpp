// Counts the frames an X screen shows: prints, after SECONDS, how many times a second the
// busiest window on the screen was drawn to (X Damage events, one per drawing once the last was
// taken). A web view can step its game more often than its window is drawn; this tells them apart.
//   fernway-frame-counter SECONDS   (on $DISPLAY)
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <thread>

namespace {

// Windows come and go (and InputOnly windows take no damage): errors are no reason to stop.
int ignore_error(Display*, XErrorEvent*) {
  return 0;
}

void watch(Display* display, Window window, int depth) {
  XDamageCreate(display, window, XDamageReportNonEmpty);
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  if (depth == 0 || !XQueryTree(display, window, &root, &parent, &children, &count)) return;
  for (unsigned i = 0; i < count; ++i) watch(display, children[i], depth - 1);
  if (children) XFree(children);
}

}  // namespace

int main(int argc, char** argv) {
  const double seconds = argc > 1 ? std::atof(argv[1]) : 0;
  Display* display = XOpenDisplay(nullptr);
  int event_base = 0;
  int error_base = 0;
  if (seconds <= 0 || !display || !XDamageQueryExtension(display, &event_base, &error_base)) {
    std::fprintf(stderr, "usage: fernway-frame-counter SECONDS (on an X display with Damage)\n");
    return 2;
  }
  XSetErrorHandler(ignore_error);
  // Top-level windows sit under the window manager's frames: three levels reach them.
  watch(display, DefaultRootWindow(display), 3);
  std::map<Drawable, long> draws;
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end) {
    while (XPending(display) > 0 && std::chrono::steady_clock::now() < end) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type != event_base + XDamageNotify) continue;
      auto* damage = reinterpret_cast<XDamageNotifyEvent*>(&event);
      ++draws[damage->drawable];
      XDamageSubtract(display, damage->damage, None, None);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  long busiest = 0;
  for (const auto& [window, count] : draws) busiest = count > busiest ? count : busiest;
  std::printf("%.1f\n", static_cast<double>(busiest) / seconds);
  XCloseDisplay(display);
  return 0;
}
