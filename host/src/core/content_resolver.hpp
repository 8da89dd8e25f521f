// Turns a web view's request for the content origin into an answer from the asset store.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "asset_store.hpp"

namespace fernway {

// The part of `url` after `origin`, without query and fragment; "" when `url` is not on
// `origin` (which then serves the home page).
std::string request_path(std::string_view url, std::string_view origin);

// Decodes %XX escapes; byte sequences that are not UTF-8 become U+FFFD.
std::string percent_decode(std::string_view text);

// Replaces each ill-formed UTF-8 sequence with U+FFFD (maximal subparts, as browsers do).
std::string utf8_lossy(std::string_view bytes);

struct Content {
  Bytes bytes;
  std::string_view type;
};

// A request path's content: the first of key, key.html, key/index.html and /index.html that
// the store gives. Nothing only when even the home page is missing.
std::optional<Content> resolve(const AssetStore& store, std::string_view path);

struct Answer {
  int status = 200;
  Bytes body;
  std::string_view content_type;  // also among the headers; empty when nothing answered
  std::vector<std::pair<std::string, std::string>> headers;
};

// The full answer to a request URL: body, "Content-Type" and "Access-Control-Allow-Origin".
Answer answer_request(const AssetStore& store, std::string_view url, std::string_view origin);

}  // namespace fernway
