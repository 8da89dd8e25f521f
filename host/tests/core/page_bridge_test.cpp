#include "page_bridge.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "page_commands.hpp"

namespace fernway {
namespace {

// The filled-in last line: what the script's body is called with.
nlohmann::json arguments_of(const std::string& script) {
  const std::size_t open = script.rfind("})(");
  const std::size_t close = script.rfind(");");
  EXPECT_NE(open, std::string::npos);
  EXPECT_NE(close, std::string::npos);
  std::string list = "[";
  list.append(script, open + 3, close - open - 3);
  list += ']';
  return nlohmann::json::parse(list);
}

TEST(PageBridge, CallsTheOneScriptWithTheOriginTheCommandTableAndTheChannel) {
  nlohmann::json names = nlohmann::json::array();
  for (const PageCommand& command : kPageCommands) names.push_back(command.name);
  const struct {
    BridgeChannel channel;
    const char* name;
  } channels[] = {{BridgeChannel::promise_reply, "promise-reply"},
                  {BridgeChannel::message_event, "message-event"}};
  for (const auto& [channel, name] : channels) {
    const std::string script = page_bridge_script("http://fernway.localhost", channel);
    EXPECT_EQ(arguments_of(script), (nlohmann::json{"http://fernway.localhost", names, name,
                                                    std::string(kBridgeHandler)}));
    // The channel is one the script knows.
    std::string quoted(1, '\'');
    quoted.append(name).push_back('\'');
    EXPECT_NE(script.find(quoted), std::string::npos) << name;
  }
  // An origin is carried as a string, whatever it holds.
  EXPECT_EQ(arguments_of(page_bridge_script("x\");alert(1);(\"", BridgeChannel::promise_reply))[0],
            "x\");alert(1);(\"");
}

}  // namespace
}  // namespace fernway
