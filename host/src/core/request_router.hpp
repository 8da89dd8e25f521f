// Page-to-shell requests: checks each message against the page permissions and answers it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "app_config.hpp"
#include "window_control.hpp"

namespace fernway {

class RequestRouter {
 public:
  static constexpr std::size_t kMaxMessageBytes = 16 * 1024;

  RequestRouter(AppIdentity identity, PagePermissions permissions, std::string content_origin)
      : identity_(identity), permissions_(permissions), origin_(std::move(content_origin)) {}

  // The page bridge's envelope, one level: a request arrives as
  // {"id": n, "command": "...", "args": {...}} and its answer goes back as
  // {"id": n, "ok": bool, "payload": value}, the command's result when ok, otherwise the reason
  // for the refusal. An envelope is read up to this size, so that a request too large for
  // kMaxMessageBytes is refused under its id rather than left unanswered.
  static constexpr std::size_t kMaxEnvelopeBytes = 1024 * 1024;

  // `envelope` from the page at `caller_url`: the answer's envelope, to post back to the page;
  // nothing when it is no request of the bridge (no object with an unsigned id), so that no
  // request waits for an answer. Commands come from kPageCommands.
  std::optional<std::string> answer(std::string_view envelope, std::string_view caller_url,
                                    WindowControl& window) const;

 private:
  AppIdentity identity_;
  PagePermissions permissions_;
  std::string origin_;
};

}  // namespace fernway
