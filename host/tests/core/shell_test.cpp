#include "shell.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "fixture_store.hpp"

namespace fernway {
namespace {

using std::chrono::seconds;
using testing::FixtureStore;

constexpr std::string_view kOrigin = "fernway://localhost";
const std::string kHomePage = "<!doctype html><title>home</title>";

const FixtureStore& fixture() {
  static const FixtureStore store({{"/index.html", kHomePage}, {"/css/main.css", "body{}"}});
  return store;
}

AppContext context_of(const AssetStore& assets) {
  return AppContext{kIdentity, kMainWindow, &assets, kMainWindowPermissions, {}};
}

// Records what the shell asks of its backend, in order.
class FakeBackend final : public Shell {
 public:
  explicit FakeBackend(const AppContext& context) : Shell(context, kOrigin) {}

  std::vector<std::string> calls;

  std::string title() const override { return "雲杉漫遊記"; }
  WindowSize inner_size() const override { return {1920, 940}; }
  double scale_factor() const override { return 1.5; }
  bool is_maximized() const override { return true; }
  void close() override { calls.push_back("close"); }

 private:
  void load(const std::string& address) override { calls.push_back("load " + address); }
  void show_crash_page(const CrashPageText& text) override {
    calls.push_back("crash page " + std::string(text.message) + " / " +
                    std::string(text.reload_label));
  }
  void load_in_new_view(const std::string& address) override {
    calls.push_back("new view " + address);
  }
};

struct Navigation {
  std::string address;
  NavigationKind kind;
  Verdict verdict;
  std::string from = "fernway://localhost/index.html";
};

TEST(Shell, DecidesEveryNavigationFromTheAddressItsKindAndThePageShown) {
  constexpr auto load = NavigationKind::load;
  constexpr auto fresh = Verdict::leave_game_for_home;
  const std::vector<Navigation> table = {
      {"fernway://localhost/index.html", load, Verdict::allow},
      {"fernway://localhost/", load, Verdict::allow},
      {"fernway://localhost/catch.html?x#y", load, Verdict::allow},
      {"fernway://localhost/no/such/page", load, Verdict::allow},
      // Another window, even of our own pages: there is one window.
      {"fernway://localhost/index.html", NavigationKind::new_window, Verdict::refuse},
      {"https://example.org/", NavigationKind::new_window, Verdict::refuse},
      // Outside links, a dropped file, addresses that carry their own content.
      {"https://example.org/", load, Verdict::refuse},
      {"http://localhost/index.html", load, Verdict::refuse},
      {"file:///home/user/picture.png", load, Verdict::refuse},
      {"data:text/html,<p>hi</p>", load, Verdict::refuse},
      {"blob:fernway://localhost/4f1c-9a", load, Verdict::refuse},
      {"about:blank", load, Verdict::refuse},
      {"javascript:alert(1)", load, Verdict::refuse},
      // Look-alike hosts.
      {"fernway://localhostile/index.html", load, Verdict::refuse},
      {"fernway://localhost.example.org/", load, Verdict::refuse},
      {"fernway://localhost@example.org/", load, Verdict::refuse},
      {"", load, Verdict::refuse},
      // A game left for the home page, by any of its addresses.
      {"fernway://localhost/", load, fresh, "fernway://localhost/catch.html"},
      {"fernway://localhost/index.html", load, fresh, "fernway://localhost/sort.html?x#y"},
      {"fernway://localhost", load, fresh, "fernway://localhost/no/such/page"},
      {"fernway://localhost/?from=quiz#top", load, fresh, "fernway://localhost/quiz.html"},
      // Not from the home page or from outside, nor between games.
      {"fernway://localhost/", load, Verdict::allow, "fernway://localhost/"},
      {"fernway://localhost/index.html", load, Verdict::allow, ""},
      {"fernway://localhost/index.html", load, Verdict::allow, "about:blank"},
      {"fernway://localhost/index.html", load, Verdict::allow, "fernway://localhostile/catch.html"},
      {"fernway://localhost/flip.html", load, Verdict::allow, "fernway://localhost/catch.html"},
      {"fernway://localhost/index.html.bak", load, Verdict::allow,
       "fernway://localhost/catch.html"},
      {"fernway://localhost/index.html", NavigationKind::new_window, Verdict::refuse,
       "fernway://localhost/catch.html"},
      // Back or forward: out of a game midway, into one as it was left, or anywhere else.
      {"fernway://localhost/index.html", NavigationKind::history, Verdict::refuse,
       "fernway://localhost/catch.html"},
      {"fernway://localhost/flip.html", NavigationKind::history, Verdict::refuse,
       "fernway://localhost/catch.html"},
      {"fernway://localhost/catch.html", NavigationKind::history, Verdict::refuse},
      {"fernway://localhost/", NavigationKind::history, Verdict::refuse, "fernway://localhost/"},
  };
  FakeBackend shell(context_of(fixture().store()));
  for (const Navigation& n : table) {
    EXPECT_EQ(shell.decide_navigation(n.address, n.kind, n.from), n.verdict)
        << n.address << " from " << n.from << " (kind " << static_cast<int>(n.kind) << ")";
  }
  EXPECT_TRUE(shell.calls.empty());  // a verdict changes nothing by itself
}

// The window's own loads are told apart by the shell, which asked for them: a backend passes
// every navigation in the window as a load.
TEST(Shell, TellsTheWindowsOwnLoadsFromThePagesOnce) {
  const std::string home = "fernway://localhost/index.html";
  const std::string game = "fernway://localhost/catch.html";
  constexpr auto load = NavigationKind::load;
  FakeBackend shell(context_of(fixture().store()));

  shell.go_home();  // shown: the game, whose process died
  EXPECT_EQ(shell.calls, std::vector<std::string>{"load " + home});
  // A page's own navigation elsewhere meanwhile leaves the window's load pending.
  EXPECT_EQ(shell.decide_navigation("fernway://localhost/flip.html", load, game), Verdict::allow);
  EXPECT_EQ(shell.decide_navigation(home, load, game), Verdict::allow);
  // Once decided it is forgotten: the same navigation again is the page's.
  EXPECT_EQ(shell.decide_navigation(home, load, game), Verdict::leave_game_for_home);

  // The window's own load is held to the origin too.
  shell.load_own("file:///home/user/picture.png");
  EXPECT_EQ(shell.decide_navigation("file:///home/user/picture.png", load, game), Verdict::refuse);
}

TEST(Shell, OwnsTheOriginAndTheHomeAddress) {
  FakeBackend shell(context_of(fixture().store()));
  EXPECT_EQ(shell.origin(), "fernway://localhost");
  EXPECT_EQ(shell.origin_pattern(), "fernway://localhost/*");
  EXPECT_EQ(shell.home_address(), "fernway://localhost/index.html");
  EXPECT_EQ(shell.label(), "main");
  shell.go_home();
  EXPECT_EQ(shell.calls, (std::vector<std::string>{"load fernway://localhost/index.html"}));
}

TEST(Shell, AnswersAContentRequestAsOneCompleteValue) {
  FakeBackend shell(context_of(fixture().store()));
  ContentAnswer css = shell.answer_content("fernway://localhost/css/main.css?v=2#top");
  EXPECT_EQ(css.status, 200);
  EXPECT_EQ(css.reason, "OK");
  EXPECT_EQ(css.content_type, "text/css");
  EXPECT_EQ(std::string(css.body.begin(), css.body.end()), "body{}");
  using Headers = decltype(css.headers);
  EXPECT_EQ(css.headers, (Headers{{"Content-Type", "text/css"},
                                  {"Access-Control-Allow-Origin", "fernway://localhost"}}));

  // A path that names no file is the home page.
  ContentAnswer missing = shell.answer_content("fernway://localhost/nothing/here");
  EXPECT_EQ(missing.status, 200);
  EXPECT_EQ(std::string(missing.body.begin(), missing.body.end()), kHomePage);
}

TEST(Shell, AnswersNotFoundOnlyWhenEvenTheHomePageIsMissing) {
  FixtureStore empty(FixtureStore::Files{{"/css/main.css", "body{}"}});
  FakeBackend shell(context_of(empty.store()));
  ContentAnswer answer = shell.answer_content("fernway://localhost/index.html");
  EXPECT_EQ(answer.status, 404);
  EXPECT_EQ(answer.reason, "Not Found");
  EXPECT_TRUE(answer.body.empty());
}

// The bridge's envelope around a page command's JSON text.
std::string request(int id, std::string_view message) {
  return nlohmann::json{{"id", id}, {"message", message}}.dump();
}

constexpr std::string_view kHome = "fernway://localhost/index.html";

TEST(Shell, AnswersAPageMessageUnderItsIdAndLeavesTheWindowAloneOnARefusal) {
  FakeBackend shell(context_of(fixture().store()));
  const auto answer = [&](std::string_view text, std::string_view caller = kHome) {
    return nlohmann::json::parse(shell.receive_message(text, caller).value());
  };
  EXPECT_EQ(
      answer(request(7, R"({"command":"window.innerSize"})")),
      (nlohmann::json{{"id", 7}, {"ok", true}, {"payload", R"({"height":940,"width":1920})"}}));
  for (const auto& [reply, id] : {
           std::pair{answer(request(8, R"({"command":"window.setSize","args":{"width":1}})")), 8},
           std::pair{answer(request(9, R"({"command":"app.info"})"), "https://example.org/"), 9},
           std::pair{answer(request(10, "not json")), 10},
       }) {
    EXPECT_EQ(reply["id"], id);
    EXPECT_EQ(reply["ok"], false) << reply;
  }
  EXPECT_EQ(shell.receive_message(R"({"command":"app.info"})", kHome), std::nullopt);
  EXPECT_TRUE(shell.calls.empty());  // refusals leave the window alone
}

TEST(Shell, ClosesTheWindowOnTheClosePageCommandAndOnThePagesOwnRequest) {
  FakeBackend shell(context_of(fixture().store()));
  const auto ok = [&](int id, std::string_view message) {
    return nlohmann::json::parse(shell.receive_message(request(id, message), kHome).value())["ok"];
  };
  EXPECT_EQ(ok(1, R"({"command":"window.close","args":{"label":"other"}})"), false);
  EXPECT_TRUE(shell.calls.empty());
  EXPECT_EQ(ok(2, R"({"command":"window.close","args":{"label":"main"}})"), true);
  EXPECT_EQ(shell.calls, (std::vector<std::string>{"close"}));

  FakeBackend other(context_of(fixture().store()));
  other.page_requested_close();
  EXPECT_EQ(other.calls, (std::vector<std::string>{"close"}));
}

TEST(Shell, ReloadsHomeAfterACrashAndShowsTheCrashPageWhenItDiesAgainSoon) {
  FakeBackend shell(context_of(fixture().store()));
  const CrashRecovery::Clock::time_point t0{seconds(5000)};
  shell.page_process_died(t0);
  shell.page_process_died(t0 + seconds(29));
  shell.go_home();  // the crash page's button
  shell.page_process_died(t0 + seconds(29) + CrashRecovery::kRepeatWindow);
  EXPECT_EQ(shell.calls, (std::vector<std::string>{
                             "load fernway://localhost/index.html",
                             "crash page 畫面暫時無法顯示 / 重新載入",
                             "load fernway://localhost/index.html",
                             "load fernway://localhost/index.html",
                         }));
}

TEST(Shell, LoadsHomeForAPageStuckForAWhileAndANewViewWhenThatDoesNotHelp) {
  const std::string home = "load fernway://localhost/index.html";
  const CrashRecovery::Clock::time_point t0{seconds(5000)};
  auto reports = [&](FakeBackend& shell, int from, int to) {
    for (int at = from; at <= to; ++at) shell.page_process_unresponsive(t0 + seconds(at));
  };
  FakeBackend stuck(context_of(fixture().store()));
  reports(stuck, 0, 14);
  EXPECT_TRUE(stuck.calls.empty());
  reports(stuck, 15, 15);
  EXPECT_EQ(stuck.calls, std::vector<std::string>{home});
  reports(stuck, 16, 25);
  EXPECT_EQ(stuck.calls,
            (std::vector<std::string>{home, "new view fernway://localhost/index.html"}));
  // The new view's load is the window's own, not a page leaving a game.
  EXPECT_EQ(stuck.decide_navigation("fernway://localhost/index.html", NavigationKind::load,
                                    "fernway://localhost/catch.html"),
            Verdict::allow);
  // Stuck again at once in the new view: that is the page itself, and the crash page shows.
  reports(stuck, 26, 41);
  EXPECT_EQ(stuck.calls.back(), "crash page 畫面暫時無法顯示 / 重新載入");
  EXPECT_EQ(stuck.calls.size(), 3u);

  // A page that died just before it hung shows the crash page, and the hung view is not made
  // anew behind it however long the reports go on.
  FakeBackend crashed(context_of(fixture().store()));
  crashed.page_process_died(t0);
  reports(crashed, 1, 30);
  EXPECT_EQ(crashed.calls,
            (std::vector<std::string>{home, "crash page 畫面暫時無法顯示 / 重新載入"}));
}

}  // namespace
}  // namespace fernway
