// Per-entry serve time (request URL -> answer: decode in 4096-byte input steps, content type,
// headers) against a one-shot BrotliDecoderDecompress of the same stored bytes, then the
// throughput ratios for the large entries and for the home page's entries together.
// Figures only. Ratios use CPU time, which other processes on the machine disturb less.
#include <benchmark/benchmark.h>
#include <brotli/decode.h>

#include <algorithm>
#include <cstdio>
#include <map>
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
constexpr int kRepetitions = 5;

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
  for (auto _ : state) {
    // A fresh buffer per request, as serving needs.
    auto out = std::make_unique_for_overwrite<std::uint8_t[]>(entry->size);
    std::size_t out_size = entry->size;
    BrotliDecoderDecompress(entry->compressed.size(),
                            reinterpret_cast<const std::uint8_t*>(entry->compressed.data()),
                            &out_size, out.get());
    benchmark::DoNotOptimize(out.get());
  }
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

struct Times {
  double serve = 0;  // CPU ns per request, median of the repetitions
  double oneshot = 0;
};

// Prints as the console does and keeps each benchmark's median CPU time.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, Times> times;  // by key

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.aggregate_name != "median") continue;
      const std::string name = run.run_name.function_name;
      const std::size_t slash = name.find('/');
      Times& t = times[name.substr(slash)];
      (name.starts_with("serve") ? t.serve : t.oneshot) = run.GetAdjustedCPUTime();
    }
  }
};

void print_ratios(const std::map<std::string, Times>& times) {
  std::printf("\n== serve throughput / one-shot decode throughput (CPU time, median of %d) ==\n",
              kRepetitions);
  std::printf("%-44s %10s %10s %10s %6s\n", "entry", "KiB", "serve ms", "1-shot ms", "ratio");
  for (const fernway::AssetEntry& entry : fernway::embedded_assets().entries()) {
    if (entry.size < kLargeEntry) continue;
    const Times& t = times.at(std::string(entry.key));
    std::printf("%-44s %10.0f %10.3f %10.3f %6.2f\n", std::string(entry.key).c_str(),
                entry.size / 1024.0, t.serve / 1e6, t.oneshot / 1e6, t.oneshot / t.serve);
  }
  Times home;
  std::size_t home_bytes = 0;
  const std::set<std::string> keys = home_page_keys();
  for (const std::string& key : keys) {
    const fernway::AssetEntry* entry = fernway::embedded_assets().find(key);
    if (entry == nullptr) continue;
    home.serve += times.at(key).serve;
    home.oneshot += times.at(key).oneshot;
    home_bytes += entry->size;
  }
  char label[64];
  std::snprintf(label, sizeof label, "home page (%zu entries together)", keys.size());
  std::printf("%-44s %10.0f %10.3f %10.3f %6.2f\n", label, home_bytes / 1024.0, home.serve / 1e6,
              home.oneshot / 1e6, home.oneshot / home.serve);
}

}  // namespace

int main(int argc, char** argv) {
  for (const fernway::AssetEntry& entry : fernway::embedded_assets().entries()) {
    const std::string key(entry.key);
    using Bench = void (*)(benchmark::State&, const fernway::AssetEntry*);
    for (auto [name, fn] : {std::pair<std::string, Bench>{"serve", serve}, {"oneshot", one_shot}}) {
      benchmark::RegisterBenchmark((name + key).c_str(), fn, &entry)
          ->MinTime(0.05)
          ->Repetitions(kRepetitions)
          ->ReportAggregatesOnly(true);
    }
  }
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  if (reporter.times.size() == fernway::embedded_assets().entries().size()) {
    print_ratios(reporter.times);
  }
  return 0;
}
