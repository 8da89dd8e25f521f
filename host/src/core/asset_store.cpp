#include "asset_store.hpp"

#include <brotli/decode.h>

#include <algorithm>
#include <memory>

namespace fernway {
namespace {

constexpr std::size_t kInputStep = 4096;
constexpr std::size_t kWholeWindowFrom = 256 * 1024;  // decoded bytes

struct DecoderDeleter {
  void operator()(BrotliDecoderState* s) const { BrotliDecoderDestroyInstance(s); }
};
using Decoder = std::unique_ptr<BrotliDecoderState, DecoderDeleter>;

}  // namespace

std::optional<Bytes> brotli_decode(std::string_view compressed, std::size_t size) {
  Decoder decoder{BrotliDecoderCreateInstance(nullptr, nullptr, nullptr)};
  if (!decoder) return std::nullopt;
  // Fed in steps, the decoder cannot see how long the stream is and grows its ring buffer,
  // copying it, as the output grows. For a large entry a whole window at once costs less than
  // those copies; for a small one it costs more.
  if (size >= kWholeWindowFrom) {
    BrotliDecoderSetParameter(decoder.get(), BROTLI_DECODER_PARAM_DISABLE_RING_BUFFER_REALLOCATION,
                              1);
  }

  // The packer recorded the decoded size, so the output is allocated once and the decoder
  // writes straight into it: no growing, no copying out of a scratch chunk.
  Bytes out(size);
  std::uint8_t* next_out = out.data();
  std::size_t avail_out = out.size();
  const auto* next_in = reinterpret_cast<const std::uint8_t*>(compressed.data());
  std::size_t left = compressed.size();

  for (;;) {
    const std::size_t feed = std::min(left, kInputStep);
    const std::uint8_t* in = next_in;
    std::size_t avail_in = feed;
    BrotliDecoderResult r = BrotliDecoderDecompressStream(decoder.get(), &avail_in, &in, &avail_out,
                                                          &next_out, nullptr);
    const std::size_t used = feed - avail_in;
    next_in += used;
    left -= used;

    switch (r) {
      case BROTLI_DECODER_RESULT_SUCCESS:
        // Bytes after the end of the stream, or fewer bytes than packed: not what was packed.
        if (left != 0 || avail_out != 0) return std::nullopt;
        return out;
      case BROTLI_DECODER_RESULT_NEEDS_MORE_INPUT:
        if (left == 0) return std::nullopt;  // truncated
        break;
      case BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT:  // longer than packed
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
  return brotli_decode(entry->compressed, entry->size);
}

}  // namespace fernway
