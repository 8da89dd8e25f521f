// Page-to-shell requests: checks each message against the page permissions and answers it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "app_config.hpp"
#include "window_control.hpp"

namespace fernway {

struct RouterReply {
  bool ok;
  std::string payload;  // JSON result when ok, otherwise the reason for the refusal
};

class RequestRouter {
 public:
  static constexpr std::size_t kMaxMessageBytes = 16 * 1024;

  RequestRouter(AppIdentity identity, PagePermissions permissions, std::string content_origin)
      : identity_(identity), permissions_(permissions), origin_(std::move(content_origin)) {}

  // The page bridge's envelope: a request arrives as {"id": n, "message": text} and its answer
  // goes back as {"id": n, "ok": bool, "payload": RouterReply::payload}. An envelope is read up to
  // this size, so that a message too large is refused under its id rather than left unanswered.
  static constexpr std::size_t kMaxEnvelopeBytes = 1024 * 1024;

  // `envelope` from the page at `caller_url`: the answer's envelope, to post back to the page;
  // nothing when it is no envelope of the bridge, so that no request waits for an answer.
  std::optional<std::string> answer(std::string_view envelope, std::string_view caller_url,
                                    WindowControl& window) const;

  // `message` is the JSON text {"command": "...", "args": {...}} inside the envelope;
  // `caller_url` is the address of the page that sent it. Commands come from kPageCommands.
  RouterReply handle(std::string_view message, std::string_view caller_url,
                     WindowControl& window) const;

 private:
  AppIdentity identity_;
  PagePermissions permissions_;
  std::string origin_;
};

}  // namespace fernway
