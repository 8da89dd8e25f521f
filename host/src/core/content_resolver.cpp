/*
 * Maps a request URL to stored bytes, a content type and headers. answer_request cuts off the
 * origin with request_path, then resolve decodes the path, turns it into a slash-led key and tries
 * that key and its fallbacks in the store. Escapes are decoded before UTF-8 is repaired, and both
 * come before separators are unified, so an escaped backslash also becomes a slash.
 */
#include "content_resolver.hpp"

#include <array>

#include "content_type.hpp"
#include "origin.hpp"

namespace fernway {
namespace {

// Returns -1 for a non-hex character, which percent_decode rules out before combining two digits.
int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// The key a decoded path names: both separators become "/", nothing else changes.
std::string key_for(std::string_view path) {
  std::string key = "/";
  key.reserve(path.size() + 1);
  for (char c : path) key.push_back(c == '\\' ? '/' : c);
  return key;
}

}  // namespace

std::string request_path(std::string_view url, std::string_view origin) {
  // Cut first, so the origin check never sees a query or fragment.
  url = url.substr(0, url.find_first_of("?#"));
  if (!is_on_origin(url, origin)) return {};
  return std::string(url.substr(origin.size()));
}

std::string utf8_lossy(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  std::size_t i = 0;
  const std::size_t n = bytes.size();
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(bytes[k]); };
  while (i < n) {
    unsigned char b = byte(i);
    if (b < 0x80) {
      out.push_back(static_cast<char>(b));
      ++i;
      continue;
    }
    std::size_t len = 0;
    unsigned char lo = 0x80, hi = 0xBF;  // range of the second byte
    if (b >= 0xC2 && b <= 0xDF) {
      len = 2;
    } else if (b == 0xE0) {
      // A second byte below A0 would be an overlong form of a code point under U+0800.
      len = 3, lo = 0xA0;
    } else if (b == 0xED) {
      // ED A0 and above would encode surrogates.
      len = 3, hi = 0x9F;
    } else if (b >= 0xE1 && b <= 0xEF) {
      len = 3;
    } else if (b == 0xF0) {
      len = 4, lo = 0x90;
    } else if (b == 0xF4) {
      // Anything above F4 8F lies past U+10FFFF.
      len = 4, hi = 0x8F;
    } else if (b >= 0xF1 && b <= 0xF3) {
      len = 4;
    }
    // Stray continuation bytes, C0, C1 and F5 upwards cannot start a character.
    if (len == 0) {
      out.append(kReplacement);
      ++i;
      continue;
    }
    std::size_t k = i + 1;
    bool ok = k < n && byte(k) >= lo && byte(k) <= hi;
    if (ok) {
      for (++k; k < i + len; ++k) {
        if (k >= n || byte(k) < 0x80 || byte(k) > 0xBF) {
          ok = false;
          break;
        }
      }
    }
    if (!ok) {
      // One replacement for the valid prefix; the offending byte starts afresh.
      out.append(kReplacement);
      // k is already past i, so the loop advances: E2 82 41 yields one replacement, then "A".
      i = k;
      continue;
    }
    out.append(bytes.substr(i, len));
    i += len;
  }
  return out;
}

std::string percent_decode(std::string_view text) {
  std::string raw;
  raw.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // An incomplete or non-hex escape stays literal; %2F gives 2 * 16 + 15 = 47, a slash.
    if (text[i] == '%' && i + 2 < text.size() && hex_value(text[i + 1]) >= 0 &&
        hex_value(text[i + 2]) >= 0) {
      raw.push_back(static_cast<char>(hex_value(text[i + 1]) * 16 + hex_value(text[i + 2])));
      i += 2;
    } else {
      raw.push_back(text[i]);
    }
  }
  // Repair waits for the whole string because one character may span several escapes, as in
  // %C3%A9.
  return utf8_lossy(raw);
}

std::optional<Content> resolve(const AssetStore& store, std::string_view raw_path) {
  if (raw_path.ends_with('/')) raw_path.remove_suffix(1);
  std::string path = percent_decode(raw_path);
  if (path.empty()) {
    path = "index.html";
  } else if (path.front() == '/') {
    path.erase(0, 1);
  }
  const std::string key = key_for(path);

  // "/quiz/" has lost its last slash, so it tries /quiz, then /quiz.html. An entry that fails to
  // decode counts as absent, and the next candidate is tried.
  const std::array<std::string, 4> candidates{key, key + ".html", key + "/index.html",
                                              "/index.html"};
  for (const std::string& candidate : candidates) {
    if (auto bytes = store.get(candidate)) {
      // The type follows the requested path, not the fallback that answered it.
      std::string_view type = content_type(path, *bytes);
      return Content{std::move(*bytes), type};
    }
  }
  return std::nullopt;
}

Answer answer_request(const AssetStore& store, std::string_view url, std::string_view origin) {
  Answer answer;
  auto content = resolve(store, request_path(url, origin));
  if (!content) {
    answer.status = 404;
    answer.headers = {{"Access-Control-Allow-Origin", std::string(origin)}};
    return answer;
  }
  answer.body = std::move(content->bytes);
  answer.content_type = content->type;
  answer.headers = {{"Content-Type", std::string(content->type)},
                    {"Access-Control-Allow-Origin", std::string(origin)}};
  return answer;
}

}  // namespace fernway
