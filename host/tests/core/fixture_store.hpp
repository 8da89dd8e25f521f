// Small asset tables for tests: plain files are compressed here, raw entries kept as given.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "asset_store.hpp"

namespace fernway::testing {

class FixtureStore {
 public:
  using Files = std::map<std::string, std::string>;

  // Stored bytes kept as they are, with the decoded size the table records for them.
  struct Stored {
    Stored(std::string b, std::size_t s = 0) : bytes(std::move(b)), size(s) {}  // NOLINT
    Stored(const char* b) : Stored(std::string(b)) {}                           // NOLINT
    std::string bytes;
    std::size_t size;
  };
  using StoredFiles = std::map<std::string, Stored>;

  // `files`: key -> plain bytes (compressed here); `raw`: key -> stored bytes as they are.
  explicit FixtureStore(const Files& files, const StoredFiles& raw = {});
  FixtureStore(const FixtureStore&) = delete;
  FixtureStore& operator=(const FixtureStore&) = delete;
  const AssetStore& store() const { return store_; }

 private:
  std::map<std::string, Stored> stored_;  // sorted by key, as the store needs
  std::vector<AssetEntry> entries_;
  AssetStore store_{{}};
};

std::string brotli(const std::string& plain);

}  // namespace fernway::testing
