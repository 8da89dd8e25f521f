#include "shell.hpp"

#include "content_resolver.hpp"
#include "origin.hpp"

namespace fernway {

Shell::Shell(const AppContext& context, std::string_view content_origin)
    : label_(context.window.label),
      origin_(content_origin),
      start_page_(context.window.start_page),
      home_(origin_ + "/" + start_page_),
      way_home_(origin_ + "/"),
      assets_(*context.assets),
      router_(context.identity, context.permissions, origin_) {}

bool Shell::is_home(std::string_view address) const {
  if (!is_on_origin(address, origin_)) return false;
  const std::string path = request_path(address, origin_);
  return path.empty() || path == "/" || path == "/" + start_page_;
}

Verdict Shell::decide_navigation(std::string_view address, NavigationKind kind,
                                 std::string_view from) {
  if (kind == NavigationKind::new_window) return Verdict::refuse;  // one window only
  if (kind == NavigationKind::history) return Verdict::refuse;
  const bool own = !own_load_.empty() && address == own_load_;
  if (own) own_load_.clear();
  if (!is_on_origin(address, origin_)) return Verdict::refuse;
  if (!own && is_home(address) && is_on_origin(from, origin_) && !is_home(from)) {
    return Verdict::leave_game_for_home;
  }
  return Verdict::allow;
}

ContentAnswer Shell::answer_content(std::string_view address) const {
  Answer found = answer_request(assets_, address, origin_);
  ContentAnswer answer;
  answer.status = found.status;
  answer.reason = found.status == 200 ? "OK" : "Not Found";
  answer.content_type = found.content_type;
  answer.headers = std::move(found.headers);
  answer.body = std::move(found.body);
  return answer;
}

std::optional<std::string> Shell::receive_message(std::string_view text, std::string_view caller) {
  return router_.answer(text, caller, *this);
}

void Shell::leave_game_for_home(const std::string& address) {
  if (spare_ == nullptr) return load_own(address);
  const bool kept = leave_.spare_kept();
  if (leave_.leave() == LeaveForHome::Step::swap) {
    spare_->swap_in_spare();
    if (address != way_home_) load_own(address);  // the home page by another of its addresses
    return;
  }
  if (kept) spare_->drop_spare();
  spare_->end_page_process();
  load_own(address);
}

void Shell::page_loaded(std::string_view address) {
  if (spare_ == nullptr) return;
  const bool home = is_home(address);
  if (!home && !is_on_origin(address, origin_)) return;  // never shown: refused
  switch (leave_.page_loaded(home)) {
    case LeaveForHome::Step::prepare:
      spare_->prepare_spare(way_home_, LeaveForHome::kSpareDelay);
      break;
    case LeaveForHome::Step::drop:
      spare_->drop_spare();
      break;
    default:
      break;
  }
}

Verdict Shell::decide_spare_navigation(std::string_view address, NavigationKind kind) const {
  const bool wanted = kind == NavigationKind::load && leave_.spare_wanted() && is_home(address);
  return wanted ? Verdict::allow : Verdict::refuse;
}

void Shell::go_home() {
  load_own(home_);
}

void Shell::load_own(const std::string& address) {
  own_load_ = address;
  load(address);
}

void Shell::page_process_died(CrashRecovery::Clock::time_point now) {
  if (leave_.process_ended() == LeaveForHome::Step::drop) spare_->drop_spare();
  recover(now);
}

bool Shell::recover(CrashRecovery::Clock::time_point now) {
  if (recovery_.on_crash(now) == CrashRecovery::Action::reload_home) {
    go_home();
    return true;
  }
  show_crash_page(kCrashPageText);
  return false;
}

void Shell::page_process_unresponsive(CrashRecovery::Clock::time_point now) {
  switch (unresponsive_.on_report(now)) {
    case UnresponsivePage::Action::wait:
      break;
    case UnresponsivePage::Action::reload_home:
      // With the crash page in its place, the stuck page is no longer waited on.
      if (!recover(now)) unresponsive_.forget();
      break;
    case UnresponsivePage::Action::renew_view:
      own_load_ = home_;
      load_in_new_view(home_);
      break;
  }
}

}  // namespace fernway
