#include "asset_store.hpp"

#include <brotli/decode.h>

#include <algorithm>
#include <array>
#include <memory>

namespace fernway {
namespace {

constexpr std::size_t kChunk = 4096;

struct DecoderDeleter {
  void operator()(BrotliDecoderState* s) const { BrotliDecoderDestroyInstance(s); }
};
using Decoder = std::unique_ptr<BrotliDecoderState, DecoderDeleter>;

}  // namespace

std::optional<Bytes> brotli_decode(std::string_view compressed) {
  Decoder decoder{BrotliDecoderCreateInstance(nullptr, nullptr, nullptr)};
  if (!decoder) return std::nullopt;

  Bytes out;
  out.reserve(compressed.size());  // grows as needed
  std::array<std::uint8_t, kChunk> chunk{};
  const auto* next = reinterpret_cast<const std::uint8_t*>(compressed.data());
  std::size_t left = compressed.size();

  for (;;) {
    std::size_t feed = std::min(left, kChunk);
    const std::uint8_t* in = next;
    std::size_t avail_in = feed;
    std::uint8_t* out_ptr = chunk.data();
    std::size_t avail_out = chunk.size();
    BrotliDecoderResult r =
        BrotliDecoderDecompressStream(decoder.get(), &avail_in, &in, &avail_out, &out_ptr, nullptr);
    out.insert(out.end(), chunk.data(), out_ptr);
    std::size_t used = feed - avail_in;
    next += used;
    left -= used;

    switch (r) {
      case BROTLI_DECODER_RESULT_SUCCESS:
        // Bytes after the end of the stream mean the entry is not what was packed.
        if (left != 0 || avail_in != 0) return std::nullopt;
        return out;
      case BROTLI_DECODER_RESULT_NEEDS_MORE_INPUT:
        if (left == 0) return std::nullopt;  // truncated
        break;
      case BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT:
        break;
      case BROTLI_DECODER_RESULT_ERROR:
      default:
        return std::nullopt;
    }
  }
}

const AssetEntry* AssetStore::find(std::string_view key) const {
  auto it = std::lower_bound(entries_.begin(), entries_.end(), key,
                             [](const AssetEntry& e, std::string_view k) { return e.key < k; });
  if (it == entries_.end() || it->key != key) return nullptr;
  return &*it;
}

std::optional<Bytes> AssetStore::get(std::string_view key) const {
  const AssetEntry* entry = find(key);
  if (entry == nullptr) return std::nullopt;
  return brotli_decode(entry->compressed);
}

}  // namespace fernway
