#include "shell.hpp"

#include "content_resolver.hpp"
#include "origin.hpp"

namespace fernway {

Shell::Shell(const AppContext& context, std::string_view content_origin)
    : label_(context.window.label),
      origin_(content_origin),
      home_(origin_ + "/" + std::string(context.window.start_page)),
      assets_(*context.assets),
      router_(context.identity, context.permissions, origin_) {}

Verdict Shell::decide_navigation(std::string_view address, NavigationKind kind) const {
  if (kind == NavigationKind::new_window) return Verdict::refuse;  // one window only
  return is_on_origin(address, origin_) ? Verdict::allow : Verdict::refuse;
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

void Shell::receive_message(std::string_view text, std::string_view caller, ReplyTo reply_to) {
  post_reply(reply_to, router_.handle(text, caller, *this));
}

void Shell::go_home() {
  load(home_);
}

void Shell::page_process_died(CrashRecovery::Clock::time_point now) {
  if (recovery_.on_crash(now) == CrashRecovery::Action::reload_home) {
    go_home();
  } else {
    show_crash_page(kCrashPageText);
  }
}

}  // namespace fernway
