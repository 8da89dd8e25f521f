#include "request_router.hpp"

#include <gtest/gtest.h>

#include <array>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace fernway {
namespace {

// Who the program is, as the build names it once.
const std::string kAppInfo = nlohmann::json{
    {"identifier", FERNWAY_IDENTIFIER},
    {"name", FERNWAY_PRODUCT_NAME},
    {"version", FERNWAY_VERSION}}.dump();

class FakeWindow : public WindowControl {
 public:
  std::string_view label() const override { return "main"; }
  std::string title() const override { return FERNWAY_PRODUCT_NAME; }
  WindowSize inner_size() const override { return {1920, 940}; }
  double scale_factor() const override { return 2; }
  bool is_maximized() const override { return true; }
  void close() override { ++closes; }
  int closes = 0;
};

const std::string kPage = "fernway://localhost/index.html";
const RequestRouter kRouter(kIdentity, kMainWindowPermissions, "fernway://localhost");

struct Reply {
  bool ok;
  nlohmann::json payload;
};

// The router's answer to `request`, an object without an id, sent under id 0 by `caller`.
Reply ask(const RequestRouter& router, std::string_view request, FakeWindow& window,
          std::string_view caller = kPage) {
  const std::string envelope = R"({"id":0,)" + std::string(request.substr(1));
  const auto answer = router.answer(envelope, caller, window);
  if (!answer) return {false, "no answer"};
  const auto reply = nlohmann::json::parse(*answer);
  EXPECT_EQ(reply["id"], 0);
  return {reply["ok"].get<bool>(), reply["payload"]};
}

struct Grant {
  std::string message;
  std::string result;
};

class Grants : public ::testing::TestWithParam<Grant> {};

TEST_P(Grants, AnswerReadOnlyQueries) {
  FakeWindow window;
  const Reply reply = ask(kRouter, GetParam().message, window);
  EXPECT_TRUE(reply.ok) << reply.payload;
  EXPECT_EQ(reply.payload.dump(), GetParam().result);
  EXPECT_EQ(window.closes, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Grants,
    ::testing::Values(Grant{R"({"command":"app.info"})", kAppInfo},
                      Grant{R"({"command":"app.info","args":{}})", kAppInfo},
                      Grant{R"({"command":"window.title","args":null})",
                            nlohmann::json(FERNWAY_PRODUCT_NAME).dump()},
                      Grant{R"({"command":"window.innerSize","args":{"label":"main"}})",
                            R"({"height":940,"width":1920})"},
                      Grant{R"({"command":"window.scaleFactor"})", "2.0"},
                      Grant{R"({"command":"window.isMaximized"})", "true"}));

TEST(Router, ClosesOnlyTheCallersOwnWindow) {
  FakeWindow window;
  const Reply reply = ask(kRouter, R"({"command":"window.close","args":{"label":"main"}})", window);
  EXPECT_TRUE(reply.ok) << reply.payload;
  EXPECT_EQ(window.closes, 1);
}

struct Refusal {
  std::string message;
  std::string caller = kPage;
};

class Refusals : public ::testing::TestWithParam<Refusal> {};

TEST_P(Refusals, LeaveTheWindowAlone) {
  FakeWindow window;
  const Reply reply = ask(kRouter, GetParam().message, window, GetParam().caller);
  EXPECT_FALSE(reply.ok) << GetParam().message;
  EXPECT_TRUE(reply.payload.is_string() && !reply.payload.empty()) << reply.payload;
  EXPECT_NE(reply.payload, "no answer");  // refused under its id
  EXPECT_EQ(window.closes, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Refusals,
    ::testing::Values(
        // Window changes other than closing its own window.
        Refusal{R"({"command":"window.setSize","args":{"width":10,"height":10}})"},
        Refusal{R"({"command":"window.hide"})"}, Refusal{R"({"command":"window.minimize"})"},
        Refusal{R"({"command":"window.setPosition","args":{"x":0,"y":0}})"},
        Refusal{R"({"command":"window.close","args":{"label":"other"}})"},
        Refusal{R"({"command":"window.close"})"},
        Refusal{R"({"command":"window.close","args":{"label":1}})"},
        Refusal{R"({"command":"window.close","args":{"label":"main","force":true}})"},
        Refusal{R"({"command":"window.title","args":{"label":"other"}})"},
        Refusal{R"({"command":"app.info","args":{"x":1}})"},
        // Unknown commands and malformed or wrongly typed messages.
        Refusal{R"({"command":"app.exit"})"}, Refusal{R"({"command":"App.Info"})"},
        Refusal{R"({"command":""})"}, Refusal{R"({"command":42})"}, Refusal{R"({"args":{}})"},
        Refusal{R"({"command":"app.info","message":"{\"command\":\"app.info\"}"})"},
        Refusal{R"({"command":"app.info","args":[]})"},
        Refusal{R"({"command":"window.close","args":"main"})"},
        Refusal{R"({"command":"window.close","args":{"label":"main"},"extra":1})"},
        Refusal{std::string(R"({"command":"window.close","args":{"label":"main"},"pad":")") +
                std::string(RequestRouter::kMaxMessageBytes, ' ') + "\"}"},
        Refusal{R"({"command":"window.close","args":{"label":"main","pad":")" +
                std::string(RequestRouter::kMaxMessageBytes, 'x') + "\"}}"},
        // Requests from any other origin.
        Refusal{R"({"command":"window.close","args":{"label":"main"}})", "http://localhost/"},
        Refusal{R"({"command":"window.close","args":{"label":"main"}})",
                "fernway://localhost.evil/index.html"},
        Refusal{R"({"command":"app.info"})", "file:///tmp/index.html"},
        Refusal{R"({"command":"app.info"})", ""}));

TEST(Router, RunsOnlyTheCommandsItsWindowGrants) {
  constexpr std::array<std::string_view, 2> kQueriesOnly{"app.info", "window.title"};
  const RequestRouter router(kIdentity, PagePermissions(kQueriesOnly), "fernway://localhost");
  FakeWindow window;
  EXPECT_TRUE(ask(router, R"({"command":"window.title"})", window).ok);
  EXPECT_FALSE(ask(router, R"({"command":"window.close","args":{"label":"main"}})", window).ok);
  EXPECT_FALSE(ask(router, R"({"command":"window.isMaximized"})", window).ok);
  EXPECT_EQ(window.closes, 0);
}

TEST(Router, SurvivesDeeplyNestedInput) {
  FakeWindow window;
  std::string deep =
      R"({"command":"app.info","args":)" + std::string(5000, '[') + std::string(5000, ']') + "}";
  const Reply reply = ask(kRouter, deep, window);
  EXPECT_EQ(reply.payload, "malformed message: nested too deep");
}

TEST(Router, AnswersTheBridgesEnvelopeUnderItsIdAndNothingElse) {
  FakeWindow window;
  const std::string big(RequestRouter::kMaxMessageBytes + 1, 'x');
  const struct {
    std::string envelope;
    std::optional<std::string> answer;  // none: no request of the bridge, so no answer
  } cases[] = {
      {R"({"id":7,"command":"window.title"})",
       nlohmann::json{{"id", 7}, {"ok", true}, {"payload", FERNWAY_PRODUCT_NAME}}.dump()},
      {R"({"command":"window.isMaximized","id":0})", R"({"id":0,"ok":true,"payload":true})"},
      {R"({"id":8,"command":"window.hide"})",
       R"({"id":8,"ok":false,"payload":"command not allowed: window.hide"})"},
      {R"({"id":2})", R"({"id":2,"ok":false,"payload":"malformed message: no command"})"},
      // Too large for the router, yet read far enough to be refused under its id.
      {R"({"id":9,"command":"app.info","pad":")" + big + R"("})",
       R"({"id":9,"ok":false,"payload":"message too large"})"},
      {R"({"id":-1,"command":"app.info"})", std::nullopt},
      {R"({"id":1.5,"command":"app.info"})", std::nullopt},
      {R"({"id":"1","command":"app.info"})", std::nullopt},
      {R"({"command":"app.info"})", std::nullopt},
      {R"({"id":2,"command":"window.close","args":{"label":"main"})", std::nullopt},
      {R"([2,"window.close",{"label":"main"}])", std::nullopt},
      {R"("window.close")", std::nullopt},
      {"not json", std::nullopt},
      {"", std::nullopt},
      {R"({"id":3,"command":"app.info","pad":")" +
           std::string(RequestRouter::kMaxEnvelopeBytes, 'x') + R"("})",
       std::nullopt},
      {std::string(5000, '[') + std::string(5000, ']'), std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.envelope.substr(0, 80));
    EXPECT_EQ(kRouter.answer(c.envelope, kPage, window), c.answer);
  }
  EXPECT_EQ(window.closes, 0);
}

}  // namespace
}  // namespace fernway
