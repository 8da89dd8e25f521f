// Small asset tables for tests: plain files are compressed here, raw entries kept as given.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "asset_store.hpp"

namespace fernway::testing {

class FixtureStore {
 public:
  using Files = std::map<std::string, std::string>;

  // `files`: key -> plain bytes (compressed here); `raw`: key -> stored bytes as they are.
  explicit FixtureStore(const Files& files, const Files& raw = {});
  FixtureStore(const FixtureStore&) = delete;
  FixtureStore& operator=(const FixtureStore&) = delete;
  const AssetStore& store() const { return store_; }

 private:
  std::map<std::string, std::string> stored_;  // sorted by key, as the store needs
  std::vector<AssetEntry> entries_;
  AssetStore store_{{}};
};

std::string brotli(const std::string& plain);

}  // namespace fernway::testing
