/*
 * Compresses plain test files with Brotli, merges them with raw entries and builds an AssetStore
 * over the result.
 */
#include "fixture_store.hpp"

#include <brotli/encode.h>

#include <stdexcept>

namespace fernway::testing {

std::string brotli(const std::string& plain) {
  std::string out(BrotliEncoderMaxCompressedSize(plain.size()) + 16, '\0');
  // In and out: the buffer's capacity before the call, the compressed length after it.
  std::size_t size = out.size();
  if (!BrotliEncoderCompress(5, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, plain.size(),
                             reinterpret_cast<const std::uint8_t*>(plain.data()), &size,
                             reinterpret_cast<std::uint8_t*>(out.data()))) {
    throw std::runtime_error("brotli failed");
  }
  out.resize(size);
  return out;
}

FixtureStore::FixtureStore(const Files& files, const StoredFiles& raw) {
  for (const auto& [key, plain] : files) {
    stored_.insert_or_assign(key, Stored(brotli(plain), plain.size()));
  }
  // Runs second, so a raw entry replaces a plain file of the same key.
  for (const auto& [key, stored] : raw) stored_.insert_or_assign(key, stored);
  for (const auto& [key, stored] : stored_) entries_.push_back({key, stored.bytes, stored.size});
  store_ = AssetStore(entries_);
}

}  // namespace fernway::testing
