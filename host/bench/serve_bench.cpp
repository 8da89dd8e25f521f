// Per-entry serve time (request URL -> answer, decoding in 4096-byte chunks) against a one-shot
// BrotliDecoderDecompress of the same stored bytes. Figures only.
#include <benchmark/benchmark.h>
#include <brotli/decode.h>

#include <memory>
#include <string>

#include "asset_store.hpp"
#include "content_resolver.hpp"

namespace {

constexpr const char* kOrigin = "fernway://localhost";

void serve(benchmark::State& state, const fernway::AssetEntry* entry) {
  const std::string url = std::string(kOrigin) + std::string(entry->key);
  std::size_t bytes = 0;
  for (auto _ : state) {
    fernway::Answer answer = fernway::answer_request(fernway::embedded_assets(), url, kOrigin);
    bytes = answer.body.size();
    benchmark::DoNotOptimize(answer.body.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

void one_shot(benchmark::State& state, const fernway::AssetEntry* entry) {
  const std::size_t size = fernway::brotli_decode(entry->compressed)->size();
  for (auto _ : state) {
    // A fresh buffer per request, as serving needs; its size is known here, which serving's is not.
    auto out = std::make_unique_for_overwrite<std::uint8_t[]>(size);
    std::size_t out_size = size;
    BrotliDecoderDecompress(entry->compressed.size(),
                            reinterpret_cast<const std::uint8_t*>(entry->compressed.data()),
                            &out_size, out.get());
    benchmark::DoNotOptimize(out.get());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
}

}  // namespace

int main(int argc, char** argv) {
  for (const fernway::AssetEntry& entry : fernway::embedded_assets().entries()) {
    const std::string key(entry.key);
    benchmark::RegisterBenchmark(("serve" + key).c_str(), serve, &entry)->MinTime(0.05);
    benchmark::RegisterBenchmark(("oneshot" + key).c_str(), one_shot, &entry)->MinTime(0.05);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
