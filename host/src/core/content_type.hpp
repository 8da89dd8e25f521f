// Content types of served files: a file-signature table first, then the path's extension.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace fernway {

// The type named by the bytes' signature, or "" when no signature matches.
std::string_view sniff_content_type(std::span<const std::uint8_t> bytes);

// The type for the text after the last "." of `path` (the whole path when it has none).
std::string_view content_type_for_extension(std::string_view path);

// ".svg" goes by extension; otherwise a signature other than "text/plain" wins; otherwise the
// extension decides.
std::string_view content_type(std::string_view path, std::span<const std::uint8_t> bytes);

}  // namespace fernway
