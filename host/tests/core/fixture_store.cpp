#include "fixture_store.hpp"

#include <brotli/encode.h>

#include <stdexcept>

namespace fernway::testing {

std::string brotli(const std::string& plain) {
  std::string out(BrotliEncoderMaxCompressedSize(plain.size()) + 16, '\0');
  std::size_t size = out.size();
  if (!BrotliEncoderCompress(5, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, plain.size(),
                             reinterpret_cast<const std::uint8_t*>(plain.data()), &size,
                             reinterpret_cast<std::uint8_t*>(out.data()))) {
    throw std::runtime_error("brotli failed");
  }
  out.resize(size);
  return out;
}

FixtureStore::FixtureStore(const std::map<std::string, std::string>& files,
                           const std::map<std::string, std::string>& raw) {
  for (const auto& [key, plain] : files) stored_[key] = brotli(plain);
  for (const auto& [key, bytes] : raw) stored_[key] = bytes;
  for (const auto& [key, bytes] : stored_) entries_.push_back({key, bytes});
  store_ = AssetStore(entries_);
}

}  // namespace fernway::testing
