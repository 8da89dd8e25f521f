// The table compiled into the program: every entry decodes and is served with the type its kind
// of file needs (the signature table must not mistake one of our files for something else).
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "asset_store.hpp"
#include "content_resolver.hpp"

namespace fernway {
namespace {

std::string expected_type(std::string_view key) {
  if (key.ends_with(".html")) return "text/html";
  if (key.ends_with(".css")) return "text/css";
  if (key.ends_with(".js")) return "text/javascript";
  if (key.ends_with(".json")) return "application/json";
  if (key.ends_with(".png")) return "image/png";
  if (key.ends_with(".txt")) return "text/plain";
  return "unexpected kind of file";
}

TEST(EmbeddedStore, EveryEntryIsServedWithTheTypeOfItsKind) {
  const AssetStore& store = embedded_assets();
  ASSERT_FALSE(store.entries().empty());
  for (const AssetEntry& entry : store.entries()) {
    auto bytes = store.get(entry.key);
    ASSERT_TRUE(bytes.has_value()) << entry.key;
    auto content = resolve(store, entry.key);
    ASSERT_TRUE(content.has_value()) << entry.key;
    EXPECT_EQ(content->bytes, *bytes) << entry.key;
    EXPECT_EQ(content->type, expected_type(entry.key)) << entry.key;
  }
}

TEST(EmbeddedStore, HoldsOnlyManifestKeys) {
  std::ifstream manifest(FERNWAY_MANIFEST);
  std::set<std::string, std::less<>> keys;
  for (std::string line; std::getline(manifest, line);) {
    if (!line.empty() && line.front() == '/') keys.insert(line);
  }
  ASSERT_EQ(keys.size(), 54u);
  for (const AssetEntry& entry : embedded_assets().entries()) {
    EXPECT_TRUE(keys.contains(entry.key)) << entry.key;
  }
  EXPECT_NE(embedded_assets().find("/index.html"), nullptr);
}

}  // namespace
}  // namespace fernway
