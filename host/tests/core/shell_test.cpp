#include "shell.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "fake_shell.hpp"
#include "fixture_store.hpp"

namespace fernway {
namespace {

using std::chrono::seconds;
using testing::FixtureStore;

constexpr std::string_view kOrigin = "fernway://localhost";
const std::string kHomePage = "<!doctype html><title>home</title>";

// Built once and kept until the program ends, so shells in different tests can point to the same
// store.
const FixtureStore& fixture() {
  static const FixtureStore store({{"/index.html", kHomePage}, {"/css/main.css", "body{}"}});
  return store;
}

using testing::FakeShell;

struct Navigation {
  std::string address;
  NavigationKind kind;
  Verdict verdict;
  // The page shown when the navigation starts. Rows that leave it out start from the home page,
  // where no game can be left, so their verdict rests on the address and kind alone.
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
  FakeShell shell(fixture().store());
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
  FakeShell shell(fixture().store());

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
  FakeShell shell(fixture().store());
  EXPECT_EQ(shell.origin(), "fernway://localhost");
  EXPECT_EQ(shell.origin_pattern(), "fernway://localhost/*");
  EXPECT_EQ(shell.home_address(), "fernway://localhost/index.html");
  EXPECT_EQ(shell.way_home(), "fernway://localhost/");
  EXPECT_EQ(shell.label(), "main");
  shell.go_home();
  EXPECT_EQ(shell.calls, (std::vector<std::string>{"load fernway://localhost/index.html"}));
}

TEST(Shell, AnswersAContentRequestAsOneCompleteValue) {
  FakeShell shell(fixture().store());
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
  FakeShell shell(empty.store());
  ContentAnswer answer = shell.answer_content("fernway://localhost/index.html");
  EXPECT_EQ(answer.status, 404);
  EXPECT_EQ(answer.reason, "Not Found");
  EXPECT_TRUE(answer.body.empty());
}

// The bridge's envelope: a page command's JSON object under `id`.
std::string request(int id, std::string_view command) {
  nlohmann::json envelope = nlohmann::json::parse(command);
  envelope["id"] = id;
  return envelope.dump();
}

constexpr std::string_view kHome = "fernway://localhost/index.html";

TEST(Shell, AnswersAPageMessageUnderItsIdAndLeavesTheWindowAloneOnARefusal) {
  FakeShell shell(fixture().store());
  const auto answer = [&](std::string_view text, std::string_view caller = kHome) {
    return nlohmann::json::parse(shell.receive_message(text, caller).value());
  };
  EXPECT_EQ(
      answer(request(7, R"({"command":"window.innerSize"})")),
      (nlohmann::json{{"id", 7}, {"ok", true}, {"payload", {{"height", 940}, {"width", 1920}}}}));
  for (const auto& [reply, id] : {
           std::pair{answer(request(8, R"({"command":"window.setSize","args":{"width":1}})")), 8},
           std::pair{answer(request(9, R"({"command":"app.info"})"), "https://example.org/"), 9},
           std::pair{answer(request(10, R"({"command":"app.info","args":[]})")), 10},
       }) {
    EXPECT_EQ(reply["id"], id);
    EXPECT_EQ(reply["ok"], false) << reply;
  }
  EXPECT_EQ(shell.receive_message(R"({"command":"app.info"})", kHome), std::nullopt);
  EXPECT_EQ(shell.receive_message("not json", kHome), std::nullopt);
  EXPECT_TRUE(shell.calls.empty());  // refusals leave the window alone
}

TEST(Shell, ClosesTheWindowOnTheClosePageCommandAndOnThePagesOwnRequest) {
  FakeShell shell(fixture().store());
  const auto ok = [&](int id, std::string_view message) {
    return nlohmann::json::parse(shell.receive_message(request(id, message), kHome).value())["ok"];
  };
  EXPECT_EQ(ok(1, R"({"command":"window.close","args":{"label":"other"}})"), false);
  EXPECT_TRUE(shell.calls.empty());
  EXPECT_EQ(ok(2, R"({"command":"window.close","args":{"label":"main"}})"), true);
  EXPECT_EQ(shell.calls, (std::vector<std::string>{"close"}));

  FakeShell other(fixture().store());
  other.page_requested_close();
  EXPECT_EQ(other.calls, (std::vector<std::string>{"close"}));
}

TEST(Shell, ReloadsHomeAfterACrashAndShowsTheCrashPageWhenItDiesAgainSoon) {
  FakeShell shell(fixture().store());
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
  auto reports = [&](FakeShell& shell, int from, int to) {
    for (int at = from; at <= to; ++at) shell.page_process_unresponsive(t0 + seconds(at));
  };
  FakeShell stuck(fixture().store());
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
  FakeShell crashed(fixture().store());
  crashed.page_process_died(t0);
  reports(crashed, 1, 30);
  EXPECT_EQ(crashed.calls,
            (std::vector<std::string>{home, "crash page 畫面暫時無法顯示 / 重新載入"}));
}

// Leaving a game for home through the spare view, event by event. An event is "loaded <page>"
// (the window's view), "spare loaded", "spare ended", "leave" (the leave verdict carried out, by
// "./" as the pages leave) or "died" (the window's page process).
struct LeaveCase {
  std::string name;
  std::vector<std::string> events;
  // One entry per request: `load` with the address, `close`, or `crash page` with both texts. The
  // const queries leave no trace here.
  std::vector<std::string> calls;
};

TEST(Shell, LeavesAGameForHomeThroughTheSpareOnlyWhenItIsReady) {
  const std::string prepare = "prepare fernway://localhost/ in 3000 ms";
  const std::string fresh_home = "load fernway://localhost/";
  const std::vector<LeaveCase> table = {
      {"a game loaded prepares one spare, after the delay",
       {"loaded catch.html", "loaded catch.html?again", "loaded flip.html"},
       {prepare}},
      {"the home page loaded needs none", {"loaded index.html", "loaded "}, {}},
      {"a ready spare is swapped in as it is",
       {"loaded catch.html", "spare loaded", "leave"},
       {prepare, "swap"}},
      {"a ready spare left for by another address of the home page loads that",
       {"loaded catch.html", "spare loaded", "leave by index.html"},
       {prepare, "swap", "load fernway://localhost/index.html"}},
      {"a spare still loading goes; the home page comes fresh",
       {"loaded catch.html", "leave"},
       {prepare, "drop", "end process", fresh_home}},
      {"with no spare at all, only fresh", {"leave"}, {"end process", fresh_home}},
      {"a spare whose process ended is dropped at the leave",
       {"loaded catch.html", "spare loaded", "spare ended", "leave"},
       {prepare, "drop", "end process", fresh_home}},
      {"home any other way lets it go",
       {"loaded catch.html", "spare loaded", "loaded index.html", "leave"},
       {prepare, "drop", "end process", fresh_home}},
      {"the page's process dying lets it go, and the home page comes back",
       {"loaded sort.html", "spare loaded", "died"},
       {prepare, "drop", "load fernway://localhost/index.html"}},
      {"after a swap the next game prepares again",
       {"loaded catch.html", "spare loaded", "leave", "loaded index.html", "loaded quiz.html"},
       {prepare, "swap", prepare}},
      {"a page off the origin is never a game", {"loaded https://example.org/"}, {}},
  };
  for (const LeaveCase& c : table) {
    FakeShell shell(fixture().store(), FakeShell::Spare::kept);
    for (const std::string& event : c.events) {
      if (event.starts_with("loaded ")) {
        const std::string page = event.substr(7);
        shell.page_loaded(page.find(':') != std::string::npos ? page
                                                              : "fernway://localhost/" + page);
      } else if (event == "spare loaded") {
        shell.spare_loaded();
      } else if (event == "spare ended") {
        shell.spare_ended();
      } else if (event == "leave") {
        shell.leave_game_for_home("fernway://localhost/");
      } else if (event == "leave by index.html") {
        shell.leave_game_for_home("fernway://localhost/index.html");
      } else if (event == "died") {
        shell.page_process_died();
      }
    }
    EXPECT_EQ(shell.calls, c.calls) << c.name;
  }
}

TEST(Shell, LetsTheSpareLoadOnlyTheHomePageWhileItIsWanted) {
  constexpr auto load = NavigationKind::load;
  const std::string home = "fernway://localhost/index.html";
  FakeShell shell(fixture().store(), FakeShell::Spare::kept);
  EXPECT_EQ(shell.decide_spare_navigation(home, load), Verdict::refuse);  // none asked for
  shell.page_loaded("fernway://localhost/catch.html");
  EXPECT_EQ(shell.decide_spare_navigation(home, load), Verdict::allow);
  EXPECT_EQ(shell.decide_spare_navigation("fernway://localhost/", load), Verdict::allow);
  for (const char* elsewhere : {"fernway://localhost/catch.html", "https://example.org/",
                                "file:///home/user/picture.png"}) {
    EXPECT_EQ(shell.decide_spare_navigation(elsewhere, load), Verdict::refuse) << elsewhere;
  }
  EXPECT_EQ(shell.decide_spare_navigation(home, NavigationKind::new_window), Verdict::refuse);
  shell.spare_loaded();  // loaded: nothing more for it until it is the window's view
  EXPECT_EQ(shell.decide_spare_navigation(home, load), Verdict::refuse);
}

TEST(Shell, WithoutASpareViewLeavesForHomeByAPlainLoad) {
  FakeShell shell(fixture().store());
  shell.page_loaded("fernway://localhost/catch.html");
  shell.leave_game_for_home("fernway://localhost/");
  EXPECT_EQ(shell.calls, std::vector<std::string>{"load fernway://localhost/"});
}

}  // namespace
}  // namespace fernway
