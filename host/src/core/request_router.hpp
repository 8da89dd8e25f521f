// Page-to-shell requests: checks each message against the page permissions and answers it.
#pragma once

#include <cstddef>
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

  // `message` is the JSON text {"command": "...", "args": {...}} that the page bridge sends;
  // `caller_url` is the address of the page that sent it. Commands come from kPageCommands.
  RouterReply handle(std::string_view message, std::string_view caller_url,
                     WindowControl& window) const;

 private:
  AppIdentity identity_;
  PagePermissions permissions_;
  std::string origin_;
};

}  // namespace fernway
