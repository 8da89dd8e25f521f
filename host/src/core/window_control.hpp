// What page commands may ask of the caller's window; each backend implements it.
#pragma once

#include <string>
#include <string_view>

namespace fernway {

struct WindowSize {
  int width;
  int height;
};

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

}  // namespace fernway
