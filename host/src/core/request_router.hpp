// Page-to-shell requests: checks each message against the page permissions and answers it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "app_config.hpp"

namespace fernway {

struct WindowSize {
  int width;
  int height;
};

// What the router may ask of the caller's window; each backend implements it.
class WindowControl {
 public:
  virtual ~WindowControl() = default;
  virtual std::string_view label() const = 0;
  virtual std::string title() const = 0;
  virtual WindowSize inner_size() const = 0;  // logical pixels
  virtual double scale_factor() const = 0;
  virtual bool is_maximized() const = 0;
  // Closes the window once the reply has gone out.
  virtual void close() = 0;
};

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
  // `caller_url` is the address of the page that sent it.
  RouterReply handle(std::string_view message, std::string_view caller_url,
                     WindowControl& window) const;

 private:
  AppIdentity identity_;
  PagePermissions permissions_;
  std::string origin_;
};

}  // namespace fernway
