// The one fake backend of the shell: it records what the shell asks of it, in order, as text.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "shell.hpp"

namespace fernway::testing {

inline AppContext context_of(const AssetStore& assets) {
  return AppContext{kIdentity, kMainWindow, &assets, kMainWindowPermissions, {}};
}

class FakeShell final : public Shell, private SpareHomeView {
 public:
  enum class Spare { none, kept };
  explicit FakeShell(const AssetStore& assets, Spare spare = Spare::none,
                     std::string_view origin = "fernway://localhost")
      : Shell(context_of(assets), origin) {
    if (spare == Spare::kept) keep_spare_home(*this);
  }

  std::vector<std::string> calls;
  // Where a test carries a load further, to a web view of its own.
  std::function<void(const std::string&)> on_load;

  std::string title() const override { return FERNWAY_PRODUCT_NAME; }
  WindowSize inner_size() const override { return {1920, 940}; }
  double scale_factor() const override { return 1.5; }
  bool is_maximized() const override { return true; }
  void close() override { calls.push_back("close"); }

  // The calls other than loads: what only a window does.
  std::vector<std::string> window_calls() const {
    std::vector<std::string> left;
    for (const std::string& call : calls) {
      if (!call.starts_with("load ")) left.push_back(call);
    }
    return left;
  }

  // How many calls begin with `what`.
  int count(std::string_view what) const {
    int n = 0;
    for (const std::string& call : calls) n += call.starts_with(what) ? 1 : 0;
    return n;
  }

 private:
  void load(const std::string& address) override {
    calls.push_back("load " + address);
    if (on_load) on_load(address);
  }
  void show_crash_page(const CrashPageText& text) override {
    calls.push_back("crash page " + std::string(text.message) + " / " +
                    std::string(text.reload_label));
  }
  void load_in_new_view(const std::string& address) override {
    calls.push_back("new view " + address);
  }
  void prepare_spare(const std::string& address, std::chrono::milliseconds delay) override {
    calls.push_back("prepare " + address + " in " + std::to_string(delay.count()) + " ms");
  }
  void drop_spare() override { calls.push_back("drop"); }
  void swap_in_spare() override { calls.push_back("swap"); }
  void end_page_process() override { calls.push_back("end process"); }
};

}  // namespace fernway::testing
