// The one shell every platform shares. It decides: which navigations the window follows, where a
// page message goes and what it is answered, what happens when the page's process dies, and what
// a content request gets. A backend only carries out its primitives, the pure virtual functions
// below, which the compiler makes every backend supply.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "asset_store.hpp"
#include "context.hpp"
#include "crash_recovery.hpp"
#include "leave_for_home.hpp"
#include "request_router.hpp"
#include "window_control.hpp"

namespace fernway {

// What a web view asks before it leaves the page it shows. The window's own loads (the start, a
// recovery, the home page after a game) are told apart by the shell, which asked for them.
enum class NavigationKind {
  load,       // in the window: a link, a script, a reload, a redirect, a dropped file, a load()
  history,    // a step back or forward in the window's history (a mouse's side buttons,
              // Alt+Left, history.back()), where the web view tells it apart
  new_window  // a page asking for another window
};

enum class Verdict {
  allow,
  refuse,
  // A page of ours leaves for the home page: allowed, in the way the backend's engine best gives
  // the game's memory back. The home page allocates too little for WebKit to ever collect the
  // game page it replaces, so there the home page comes in a new page process.
  leave_game_for_home
};

// The answer to one content request, complete: a backend copies it out as it stands.
struct ContentAnswer {
  int status = 200;
  std::string reason;  // "OK", "Not Found"
  std::string content_type;
  std::vector<std::pair<std::string, std::string>> headers;  // Content-Type among them
  Bytes body;
};

// What the window shows when the page's process keeps dying.
struct CrashPageText {
  std::string_view message;
  std::string_view reload_label;
};
inline constexpr CrashPageText kCrashPageText{"畫面暫時無法顯示", "重新載入"};

// The primitives of a backend that leaves a game for home through a spare view (LeaveForHome).
class SpareHomeView {
 public:
  virtual ~SpareHomeView() = default;
  // `delay` from now, makes a hidden view with a page process of its own and loads `address`
  // there; it reports back through Shell::spare_loaded() and Shell::spare_ended().
  virtual void prepare_spare(const std::string& address, std::chrono::milliseconds delay) = 0;
  // Ends the spare, or cancels the one due.
  virtual void drop_spare() = 0;
  // The spare becomes the window's view, as it is; the process of the view it replaces ends.
  virtual void swap_in_spare() = 0;
  // Ends the page process of the window's view: the next load() starts a new one.
  virtual void end_page_process() = 0;
};

class Shell : public WindowControl {
 public:
  // `content_origin`: the backend's, where its web view serves the pages ("scheme://host").
  Shell(const AppContext& context, std::string_view content_origin);
  ~Shell() override = default;
  Shell(const Shell&) = delete;
  Shell& operator=(const Shell&) = delete;

  const std::string& origin() const { return origin_; }
  // Every address of the content origin, as web views match them ("<origin>/*").
  std::string origin_pattern() const { return origin_ + "/*"; }
  const std::string& home_address() const { return home_; }
  // The home page as the pages go back to it from a game ("./"): what a spare view loads ahead.
  const std::string& way_home() const { return way_home_; }
  // The home page's addresses: the origin, its root and the start page.
  bool is_home(std::string_view address) const;

  // Only the content origin is ever shown: no other window, outside link, file:// (a dropped
  // file), data: or blob: address. A page that leaves another of our pages for the home page is
  // a game left for home, unless the window asked for that load itself. No step through the
  // history: the pages never go back or forward, and a game would be left midway or brought
  // back as it was left. `from` is the address shown now.
  Verdict decide_navigation(std::string_view address, NavigationKind kind, std::string_view from);

  // The content store's answer to a request for `address`.
  ContentAnswer answer_content(std::string_view address) const;

  // A page bridge message `text` from the page at `caller`: the answer, which the backend posts
  // back to the page as it stands (page_bridge.hpp), or nothing when the text is no request of
  // the bridge. A command that closes the window acts only once the answer has gone out.
  std::optional<std::string> receive_message(std::string_view text, std::string_view caller);

  // Where the window's engine needs it, the backend hands its spare view's primitives in; it
  // then carries out a leave_game_for_home verdict through leave_game_for_home(), and reports
  // every page its view has loaded to page_loaded().
  void keep_spare_home(SpareHomeView& spare) { spare_ = &spare; }
  // A game left for the home page (`address`, a leave verdict's): the spare swapped in if it is
  // ready, else the home page in a fresh process. Without a spare view, a plain load.
  void leave_game_for_home(const std::string& address);
  // The window's view has loaded `address`.
  void page_loaded(std::string_view address);
  // The spare view has loaded its page; its process has ended.
  void spare_loaded() { leave_.spare_loaded(); }
  void spare_ended() { leave_.spare_ended(); }
  // A navigation of the hidden spare view: only the home page that the shell asked for.
  Verdict decide_spare_navigation(std::string_view address, NavigationKind kind) const;

  // Loads the home page: at start, and when the crash page's button is pressed.
  void go_home();

  // Loads `address` as the window's own load (load() with the shell's knowledge): its
  // navigation is then no page's doing.
  void load_own(const std::string& address);

  // The web view's process died at `now` (any spare goes): the home page comes back, unless it died
  // again within CrashRecovery::kRepeatWindow, when the crash page takes its place.
  void page_process_died(CrashRecovery::Clock::time_point now = CrashRecovery::Clock::now());

  // The web view reports at `now` that the page's process does not answer; once it has not for
  // UnresponsivePage::kPatience, as page_process_died(); when it still does not answer
  // UnresponsivePage::kAfterReload after the home page was loaded, the home page in a new web
  // view (load_in_new_view()).
  void page_process_unresponsive(
      CrashRecovery::Clock::time_point now = CrashRecovery::Clock::now());

  // The page asked to close its window (window.close() in script).
  void page_requested_close() { close(); }

  std::string_view label() const final { return label_; }

 protected:
  // The primitives. Besides these, the window queries of WindowControl: title(), inner_size(),
  // scale_factor(), is_maximized() and close() (after any reply has gone out).

  // Shows the web view (in place of the crash page, if that is shown) and loads `address`.
  virtual void load(const std::string& address) = 0;
  // Shows the crash page in place of the web view, its button bound to go_home().
  virtual void show_crash_page(const CrashPageText& text) = 0;
  // Lets go of the web view, whose page process answers nothing, and loads `address` (as load())
  // in a new one, in a new page process.
  virtual void load_in_new_view(const std::string& address) = 0;

 private:
  // The home page after the page's process died, or the crash page when it keeps dying; whether
  // the home page is coming.
  bool recover(CrashRecovery::Clock::time_point now);

  std::string label_;

  std::string origin_;
  std::string start_page_;
  std::string own_load_;  // the address load_own() asked for, until its navigation is decided
  std::string home_;
  std::string way_home_;
  const AssetStore& assets_;
  RequestRouter router_;
  CrashRecovery recovery_;
  UnresponsivePage unresponsive_;
  SpareHomeView* spare_ = nullptr;
  LeaveForHome leave_;
};

}  // namespace fernway
