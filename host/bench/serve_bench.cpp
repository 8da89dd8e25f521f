// Per-entry serve time (request URL -> answer: decode in 4096-byte input steps, content type,
// headers) against a one-shot BrotliDecoderDecompress of the same stored bytes, then the
// throughput ratios for the large entries and for the home page's entries together. Figures only.
//
// The ratios are measured in alternating rounds, serve then one-shot, so that whatever else the
// machine is doing weighs on both alike; each ratio is the median over the rounds of CPU time.
#include <benchmark/benchmark.h>
#include <brotli/decode.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "asset_store.hpp"
#include "content_resolver.hpp"

namespace {

constexpr const char* kOrigin = "fernway://localhost";
constexpr std::size_t kLargeEntry = 64 * 1024;
constexpr int kRounds = 15;
constexpr double kRoundMs = 20;  // CPU time of one half of a round, at least

std::string url_of(const fernway::AssetEntry& entry) {
  return std::string(kOrigin) + std::string(entry.key);
}

void serve_once(const std::string& url) {
  fernway::Answer answer = fernway::answer_request(fernway::embedded_assets(), url, kOrigin);
  benchmark::DoNotOptimize(answer.body.data());
}

void decode_once(const fernway::AssetEntry& entry) {
  // A fresh buffer per request, as serving needs.
  auto out = std::make_unique_for_overwrite<std::uint8_t[]>(entry.size);
  std::size_t out_size = entry.size;
  BrotliDecoderDecompress(entry.compressed.size(),
                          reinterpret_cast<const std::uint8_t*>(entry.compressed.data()), &out_size,
                          out.get());
  benchmark::DoNotOptimize(out.get());
}

void serve(benchmark::State& state, const fernway::AssetEntry* entry) {
  const std::string url = url_of(*entry);
  for (auto _ : state) serve_once(url);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * entry->size));
}

void one_shot(benchmark::State& state, const fernway::AssetEntry* entry) {
  for (auto _ : state) decode_once(*entry);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * entry->size));
}

std::string decoded(std::string_view key) {
  auto bytes = fernway::embedded_assets().get(key);
  return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

// "./js/main.js?4b36" or "../assets/x.png" from `base_dir` -> the store's key.
std::string key_of(std::string ref, const std::string& base_dir) {
  ref = ref.substr(0, ref.find_first_of("?#"));
  std::string dir = base_dir;
  for (;;) {
    if (ref.starts_with("./")) {
      ref.erase(0, 2);
    } else if (ref.starts_with("../")) {
      ref.erase(0, 3);
      dir = dir.substr(0, dir.rfind('/', dir.size() - 2) + 1);
    } else {
      break;
    }
  }
  return dir + ref;
}

// The entries the home page loads: the page, what its markup loads (link, script, img) and the
// pictures of the style rules whose selectors need only classes the markup has.
std::set<std::string> home_page_keys() {
  const std::string page = decoded("/index.html");
  std::set<std::string> keys{"/index.html"};
  std::set<std::string> classes;
  const std::regex loaded(R"re(<(?:link|script|img)\b[^>]*\b(?:href|src)="([^"]+)")re");
  for (std::sregex_iterator m(page.begin(), page.end(), loaded), end; m != end; ++m) {
    keys.insert(key_of((*m)[1], "/"));
  }
  const std::regex class_attr(R"re(class="([^"]*)")re");
  const std::regex word(R"([\w-]+)");
  for (std::sregex_iterator m(page.begin(), page.end(), class_attr), end; m != end; ++m) {
    const std::string list = (*m)[1];
    for (std::sregex_iterator w(list.begin(), list.end(), word); w != end; ++w) {
      classes.insert(w->str());
    }
  }

  const std::regex rule(R"(([^{}]+)\{([^{}]*)\})");
  const std::regex url(R"(url\(([^)]+)\))");
  const std::regex class_name(R"(\.([\w-]+))");
  for (const std::string& sheet : keys) {
    if (!sheet.ends_with(".css")) continue;
    const std::string css = decoded(sheet);
    const std::string dir = sheet.substr(0, sheet.rfind('/') + 1);
    std::set<std::string> pictures;
    for (std::sregex_iterator r(css.begin(), css.end(), rule), end; r != end; ++r) {
      const std::string selectors = (*r)[1];
      const std::string body = (*r)[2];
      bool applies = false;
      for (std::size_t start = 0; start <= selectors.size() && !applies;) {
        std::size_t stop = std::min(selectors.find(',', start), selectors.size());
        const std::string one = selectors.substr(start, stop - start);
        applies = std::all_of(std::sregex_iterator(one.begin(), one.end(), class_name),
                              std::sregex_iterator(),
                              [&](const std::smatch& c) { return classes.contains(c[1]); });
        start = stop + 1;
      }
      if (!applies) continue;
      for (std::sregex_iterator u(body.begin(), body.end(), url); u != end; ++u) {
        pictures.insert(key_of((*u)[1], dir));
      }
    }
    keys.merge(pictures);
  }
  return keys;
}

double cpu_ms() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double median(std::vector<double> xs) {
  std::sort(xs.begin(), xs.end());
  const std::size_t n = xs.size();
  return n % 2 ? xs[n / 2] : (xs[n / 2 - 1] + xs[n / 2]) / 2;
}

struct Ratio {
  double serve_ms;    // one request, median over the rounds
  double oneshot_ms;  // one decode of the same entries, likewise
  double ratio;       // one-shot time / serve time, median over the rounds
};

// Serves `entries` once each, then decodes them once each in one shot, `kRounds` times, repeating
// each half enough times per round to be timed.
Ratio measure(const std::vector<const fernway::AssetEntry*>& entries) {
  std::vector<std::string> urls;
  for (const auto* e : entries) urls.push_back(url_of(*e));
  auto timed = [](auto&& once, int times) {
    const double start = cpu_ms();
    for (int i = 0; i < times; ++i) once();
    return (cpu_ms() - start) / times;
  };
  auto serve_all = [&] {
    for (const std::string& url : urls) serve_once(url);
  };
  auto decode_all = [&] {
    for (const auto* e : entries) decode_once(*e);
  };
  const int times = std::max(1, static_cast<int>(kRoundMs / std::max(0.001, timed(serve_all, 1))));
  std::vector<double> serve_ms, oneshot_ms, ratios;
  for (int round = 0; round < kRounds; ++round) {
    serve_ms.push_back(timed(serve_all, times));
    oneshot_ms.push_back(timed(decode_all, times));
    ratios.push_back(oneshot_ms.back() / serve_ms.back());
  }
  return {median(serve_ms), median(oneshot_ms), median(ratios)};
}

void print_ratios() {
  std::printf(
      "\n== serve throughput / one-shot decode throughput (CPU time; %d alternating rounds) ==\n",
      kRounds);
  std::printf("%-44s %8s %10s %10s %6s\n", "entry", "KiB", "serve ms", "1-shot ms", "ratio");
  auto row = [](const std::string& label, std::size_t bytes, const Ratio& r) {
    std::printf("%-44s %8.0f %10.3f %10.3f %6.2f\n", label.c_str(), bytes / 1024.0, r.serve_ms,
                r.oneshot_ms, r.ratio);
  };
  for (const fernway::AssetEntry& entry : fernway::embedded_assets().entries()) {
    if (entry.size >= kLargeEntry) row(std::string(entry.key), entry.size, measure({&entry}));
  }
  std::vector<const fernway::AssetEntry*> home;
  std::size_t home_bytes = 0;
  for (const std::string& key : home_page_keys()) {
    if (const fernway::AssetEntry* entry = fernway::embedded_assets().find(key)) {
      home.push_back(entry);
      home_bytes += entry->size;
    }
  }
  row("home page (" + std::to_string(home.size()) + " entries together)", home_bytes,
      measure(home));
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
  print_ratios();
  return 0;
}
