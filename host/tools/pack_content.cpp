// fernway-pack: compresses the served content tree into the C++ source of the asset table.
//
//   fernway-pack --tree DIR --manifest FILE --out FILE.cpp
//   fernway-pack --tree DIR --out FILE.cpp          (fixtures: no manifest)
//
// With a manifest, the tree holds exactly the listed keys.
#include <brotli/encode.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Options {
  fs::path tree;
  std::optional<fs::path> manifest;
  fs::path out;
};

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One key per line; blank lines and "#" comments are skipped.
std::set<std::string> read_key_list(const fs::path& path) {
  std::set<std::string> keys;
  std::istringstream lines(read_file(path));
  for (std::string line; std::getline(lines, line);) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    if (line.empty() || line.front() == '#') continue;
    if (line.front() != '/') throw std::runtime_error(path.string() + ": key without '/': " + line);
    keys.insert(line);
  }
  return keys;
}

std::map<std::string, fs::path> scan_tree(const fs::path& tree) {
  if (!fs::is_directory(tree)) throw std::runtime_error("no content tree at " + tree.string());
  std::map<std::string, fs::path> files;
  for (const auto& item : fs::recursive_directory_iterator(tree)) {
    if (item.is_directory()) continue;
    if (!item.is_regular_file()) {
      throw std::runtime_error("not a regular file: " + item.path().string());
    }
    // Appended rather than `"/" + …`: GCC 12 at -O3 warns falsely on that (-Wrestrict).
    std::string key = "/";
    key += fs::relative(item.path(), tree).generic_string();
    files.emplace(std::move(key), item.path());
  }
  return files;
}

// Returns the problems; prints nothing.
std::vector<std::string> check_against_manifest(const std::map<std::string, fs::path>& files,
                                                const std::set<std::string>& manifest) {
  std::vector<std::string> problems;
  for (const auto& [key, path] : files) {
    if (!manifest.contains(key)) problems.push_back("file not in the manifest: " + key);
  }
  for (const auto& key : manifest) {
    if (!files.contains(key)) problems.push_back("missing: " + key);
  }
  return problems;
}

std::string compress(const std::string& data) {
  std::string out(BrotliEncoderMaxCompressedSize(data.size()), '\0');
  if (out.empty()) out.resize(16);
  std::size_t size = out.size();
  if (!BrotliEncoderCompress(BROTLI_MAX_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC,
                             data.size(), reinterpret_cast<const std::uint8_t*>(data.data()), &size,
                             reinterpret_cast<std::uint8_t*>(out.data()))) {
    throw std::runtime_error("brotli compression failed");
  }
  out.resize(size);
  return out;
}

// A string literal that any byte survives: printable ASCII as is, the rest as 3-digit octal
// escapes (which cannot swallow a following digit). For keys, which are short.
std::string key_literal(const std::string& key) {
  std::string text = "\"";
  for (unsigned char c : key) {
    if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\' && c != '?') {
      text += static_cast<char>(c);
    } else {
      char buf[5];
      std::snprintf(buf, sizeof buf, "\\%03o", c);
      text += buf;
    }
  }
  return text + "\"";
}

// The stored bytes as a char array's list of character literals: unlike one string literal,
// this has no length limit in any compiler (Microsoft's stops string literals at 64 KB), and
// the array holds exactly the bytes, with no terminator. Printable ASCII as itself, the rest
// as the shortest octal escape. Lines stay short for diff tools and editors.
void write_bytes(std::ostream& os, const std::string& bytes) {
  constexpr std::size_t kLineColumns = 100;
  std::string line = "    ";
  for (unsigned char c : bytes) {
    char literal[8];
    if (c >= 0x20 && c < 0x7F && c != '\'' && c != '\\') {
      std::snprintf(literal, sizeof literal, "'%c',", c);
    } else {
      std::snprintf(literal, sizeof literal, "'\\%o',", c);
    }
    if (line.size() + std::strlen(literal) > kLineColumns) {
      os << line << "\n";
      line = "    ";
    }
    line += literal;
  }
  os << line << "\n";
}

std::string generate(const std::map<std::string, fs::path>& files) {
  std::vector<std::pair<std::string, fs::path>> items(files.begin(), files.end());
  std::vector<std::string> compressed(items.size());
  std::vector<std::size_t> sizes(items.size());

  // Quality 11 is slow on pictures; spread the files over the cores.
  unsigned workers = std::max(1u, std::thread::hardware_concurrency());
  std::size_t next = 0;
  while (next < items.size()) {
    std::vector<std::future<void>> batch;
    for (unsigned w = 0; w < workers && next < items.size(); ++w, ++next) {
      batch.push_back(std::async(std::launch::async, [&, index = next] {
        const std::string plain = read_file(items[index].second);
        sizes[index] = plain.size();
        compressed[index] = compress(plain);
      }));
    }
    for (auto& job : batch) job.get();
  }

  std::ostringstream os;
  os << "// Generated by fernway-pack from the content tree. Do not edit.\n"
        "#include \"asset_store.hpp\"\n\n"
        "namespace fernway {\nnamespace {\n\n";
  for (std::size_t i = 0; i < items.size(); ++i) {
    os << "// " << items[i].first << "\n";
    os << "constexpr char kData" << i << "[] = {\n";
    write_bytes(os, compressed[i]);
    os << "};\n\n";
  }
  os << "constexpr AssetEntry kEntries[] = {\n";
  for (std::size_t i = 0; i < items.size(); ++i) {
    os << "    {" << key_literal(items[i].first) << ", {kData" << i << ", sizeof kData" << i
       << "}, " << sizes[i] << "},\n";
  }
  if (items.empty()) os << "    {\"\", {}, 0},\n";
  os << "};\n\n"
        "constexpr AssetStore kStore{std::span<const AssetEntry>(kEntries, "
     << items.size()
     << ")};\n\n"
        "}  // namespace\n\n"
        "const AssetStore& embedded_assets() { return kStore; }\n\n"
        "}  // namespace fernway\n";
  return os.str();
}

// Leaves an unchanged output alone so that the build does not recompile it.
void write_if_changed(const fs::path& path, const std::string& text) {
  if (fs::exists(path) && read_file(path) == text) return;
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  fs::path temp = path;
  temp += ".tmp";
  {
    std::ofstream out(temp, std::ios::binary);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + temp.string());
  }
  fs::rename(temp, path);
}

Options parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto value = [&]() -> fs::path {
      if (i + 1 >= argc) throw std::runtime_error(arg + " needs a value");
      return argv[++i];
    };
    if (arg == "--tree") {
      o.tree = value();
    } else if (arg == "--manifest") {
      o.manifest = value();
    } else if (arg == "--out") {
      o.out = value();
    } else {
      throw std::runtime_error("unknown argument " + arg);
    }
  }
  if (o.tree.empty()) throw std::runtime_error("--tree is required");
  if (o.out.empty()) throw std::runtime_error("--out is required");
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    Options options = parse(argc, argv);
    auto files = scan_tree(options.tree);
    if (options.manifest) {
      auto problems = check_against_manifest(files, read_key_list(*options.manifest));
      if (!problems.empty()) {
        for (const auto& p : problems) std::cerr << "fernway-pack: " << p << "\n";
        std::cerr << "fernway-pack: the content tree does not match content/manifest.txt\n";
        return 1;
      }
    }
    write_if_changed(options.out, generate(files));
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "fernway-pack: " << e.what() << "\n";
    return 1;
  }
}
