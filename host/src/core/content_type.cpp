/*
 * Decides the type of a served file from its bytes and its path. content_type() sends ".svg" paths
 * straight to the extension table; for the rest it tries the signature table and then the MP4
 * rule, and falls back to the extension when these give nothing or only "text/plain". The tables
 * are constant and no state is kept between calls. The returned views point at string literals, so
 * they outlive both the path and the bytes passed in.
 */
#include "content_type.hpp"

#include <array>
#include <cstddef>
#include <string>

namespace fernway {
namespace {

// One row of the signature table, after the WHATWG MIME Sniffing pattern table: a byte is
// compared as (input & mask) == pattern; an empty mask means 0xFF throughout.
struct Signature {
  // Holds the bytes as they look after masking: a 0xDF mask clears bit 0x20, so letters under it
  // must be upper case here. For example 'd' (0x64) & 0xDF gives 0x44, which is 'D'.
  std::string_view pattern;
  // Empty or exactly as long as the pattern, since matches() indexes both with the same i.
  std::string_view mask;
  bool skip_whitespace;  // leading HTML whitespace is ignored
  std::string_view type;
};

using namespace std::string_view_literals;

// The sv suffix keeps the NUL bytes inside a literal; a plain C string would end at the first one.
// A 0x00 mask byte lets any input byte through, as for the four bytes after "RIFF", and its
// pattern byte must then be 0.
constexpr std::array kSignatures{
    // Text kinds that a document may start with.
    Signature{"<!DOCTYPE HTML"sv, "\xFF\xFF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xFF\xDF\xDF\xDF\xDF"sv,
              true, "text/html"sv},
    Signature{"<HTML"sv, "\xFF\xDF\xDF\xDF\xDF"sv, true, "text/html"sv},
    Signature{"<HEAD"sv, "\xFF\xDF\xDF\xDF\xDF"sv, true, "text/html"sv},
    Signature{"<SCRIPT"sv, "\xFF\xDF\xDF\xDF\xDF\xDF\xDF"sv, true, "text/html"sv},
    Signature{"<IFRAME"sv, "\xFF\xDF\xDF\xDF\xDF\xDF\xDF"sv, true, "text/html"sv},
    Signature{"<H1"sv, "\xFF\xDF\xFF"sv, true, "text/html"sv},
    Signature{"<DIV"sv, "\xFF\xDF\xDF\xDF"sv, true, "text/html"sv},
    Signature{"<FONT"sv, "\xFF\xDF\xDF\xDF\xDF"sv, true, "text/html"sv},
    Signature{"<TABLE"sv, "\xFF\xDF\xDF\xDF\xDF\xDF"sv, true, "text/html"sv},
    Signature{"<A"sv, "\xFF\xDF"sv, true, "text/html"sv},
    Signature{"<STYLE"sv, "\xFF\xDF\xDF\xDF\xDF\xDF"sv, true, "text/html"sv},
    Signature{"<TITLE"sv, "\xFF\xDF\xDF\xDF\xDF\xDF"sv, true, "text/html"sv},
    Signature{"<B"sv, "\xFF\xDF"sv, true, "text/html"sv},
    Signature{"<BODY"sv, "\xFF\xDF\xDF\xDF\xDF"sv, true, "text/html"sv},
    Signature{"<BR"sv, "\xFF\xDF\xDF"sv, true, "text/html"sv},
    Signature{"<P"sv, "\xFF\xDF"sv, true, "text/html"sv},
    Signature{"<!--"sv, ""sv, true, "text/html"sv},
    Signature{"<?xml"sv, ""sv, true, "text/xml"sv},
    Signature{"%PDF-"sv, ""sv, false, "application/pdf"sv},
    Signature{"%!PS-Adobe-"sv, ""sv, false, "application/postscript"sv},
    Signature{"\xFE\xFF"sv, ""sv, false, "text/plain"sv},
    Signature{"\xFF\xFE"sv, ""sv, false, "text/plain"sv},
    Signature{"\xEF\xBB\xBF"sv, ""sv, false, "text/plain"sv},
    // Pictures.
    Signature{"\x89PNG\r\n\x1A\n"sv, ""sv, false, "image/png"sv},
    Signature{"GIF87a"sv, ""sv, false, "image/gif"sv},
    Signature{"GIF89a"sv, ""sv, false, "image/gif"sv},
    Signature{"\xFF\xD8\xFF"sv, ""sv, false, "image/jpeg"sv},
    Signature{"RIFF\0\0\0\0WEBPVP"sv, "\xFF\xFF\xFF\xFF\0\0\0\0\xFF\xFF\xFF\xFF\xFF\xFF"sv, false,
              "image/webp"sv},
    Signature{"\0\0\1\0"sv, ""sv, false, "image/vnd.microsoft.icon"sv},
    Signature{"\0\0\2\0"sv, ""sv, false, "image/vnd.microsoft.icon"sv},
    Signature{"BM"sv, ""sv, false, "image/bmp"sv},
    // Sound and video (MP4 has its own rule below).
    Signature{"FORM\0\0\0\0AIFF"sv, "\xFF\xFF\xFF\xFF\0\0\0\0\xFF\xFF\xFF\xFF"sv, false,
              "audio/aiff"sv},
    Signature{"ID3"sv, ""sv, false, "audio/mpeg"sv},
    Signature{"OggS\0"sv, ""sv, false, "application/ogg"sv},
    Signature{"MThd\0\0\0\6"sv, ""sv, false, "audio/midi"sv},
    Signature{"RIFF\0\0\0\0AVI "sv, "\xFF\xFF\xFF\xFF\0\0\0\0\xFF\xFF\xFF\xFF"sv, false,
              "video/avi"sv},
    Signature{"RIFF\0\0\0\0WAVE"sv, "\xFF\xFF\xFF\xFF\0\0\0\0\xFF\xFF\xFF\xFF"sv, false,
              "audio/wave"sv},
    Signature{"\x1A\x45\xDF\xA3"sv, ""sv, false, "video/webm"sv},
    // Fonts.
    Signature{"\0\1\0\0"sv, ""sv, false, "font/ttf"sv},
    Signature{"OTTO"sv, ""sv, false, "font/otf"sv},
    Signature{"ttcf"sv, ""sv, false, "font/collection"sv},
    Signature{"wOFF"sv, ""sv, false, "font/woff"sv},
    Signature{"wOF2"sv, ""sv, false, "font/woff2"sv},
    // Archives and modules.
    Signature{"\x1F\x8B\x08"sv, ""sv, false, "application/x-gzip"sv},
    Signature{"PK\3\4"sv, ""sv, false, "application/zip"sv},
    Signature{"Rar!\x1A\x07\0"sv, ""sv, false, "application/x-rar-compressed"sv},
    Signature{"\0asm"sv, ""sv, false, "application/wasm"sv},
};

bool is_html_whitespace(std::uint8_t b) {
  return b == 0x09 || b == 0x0A || b == 0x0C || b == 0x0D || b == 0x20;
}

// Compares one row with the start of the bytes, after the optional whitespace. Input that is empty
// or shorter than the pattern never matches.
bool matches(const Signature& sig, std::span<const std::uint8_t> bytes) {
  std::size_t at = 0;
  if (sig.skip_whitespace) {
    while (at < bytes.size() && is_html_whitespace(bytes[at])) ++at;
  }
  // The subtraction cannot wrap, because the loop above stops with at no greater than
  // bytes.size().
  if (bytes.size() - at < sig.pattern.size()) return false;
  for (std::size_t i = 0; i < sig.pattern.size(); ++i) {
    auto mask = sig.mask.empty() ? std::uint8_t{0xFF} : static_cast<std::uint8_t>(sig.mask[i]);
    // Without the cast, a pattern byte such as 0x89 would be negative where char is signed and
    // could never equal the input byte.
    if ((bytes[at + i] & mask) != static_cast<std::uint8_t>(sig.pattern[i])) return false;
  }
  // A tag name must end where the tag does, so "<Bold" or "<Pre" is not a match.
  if (sig.type == "text/html") {
    // The byte after the pattern has to exist before it is read, so input that is exactly "<HTML"
    // is no match, while "<html>" and "<html lang" are. The rule goes by type and so holds for
    // "<!--" too.
    if (at + sig.pattern.size() >= bytes.size()) return false;
    std::uint8_t next = bytes[at + sig.pattern.size()];
    return next == 0x20 || next == 0x3E;
  }
  return true;
}

// Reads four bytes, highest first: 00 00 00 18 gives 24. The caller must make sure that at + 4
// bytes exist. Widening before the shift keeps a high first byte out of the sign bit of int.
std::uint32_t read_be32(std::span<const std::uint8_t> b, std::size_t at) {
  return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) |
         (std::uint32_t{b[at + 2]} << 8) | std::uint32_t{b[at + 3]};
}

// Looks for a brand starting with "mp4" in a leading "ftyp" box: first the major brand at byte 8,
// then the compatible brands from byte 16 on. The 12 bytes required up front cover the fixed reads
// at 0, 4 and 8.
bool is_mp4(std::span<const std::uint8_t> b) {
  if (b.size() < 12) return false;
  std::uint32_t box = read_be32(b, 0);
  // The whole box must lie within the bytes given, so a prefix that cuts it short is not
  // recognised. Sizes 0 and 1 fail the minimum of 12.
  if (box > b.size() || box % 4 != 0 || box < 12) return false;
  // Does no bounds check of its own: each caller must know that i + s.size() bytes are there.
  auto at = [&](std::size_t i, std::string_view s) {
    for (std::size_t k = 0; k < s.size(); ++k) {
      if (b[i + k] != static_cast<std::uint8_t>(s[k])) return false;
    }
    return true;
  };
  if (!at(4, "ftyp")) return false;
  if (at(8, "mp4")) return true;
  // Bytes 12 to 15 hold the minor version, not a brand, and are passed over. With a box of 24 the
  // loop tests 16 and 20, then stops because 24 + 3 is past the box. Three bytes are compared, so
  // "mp41" and "mp42" both count.
  for (std::size_t i = 16; i + 3 <= box && i + 3 <= b.size(); i += 4) {
    if (at(i, "mp4")) return true;
  }
  return false;
}

}  // namespace

std::string_view sniff_content_type(std::span<const std::uint8_t> bytes) {
  for (const Signature& sig : kSignatures) {
    if (matches(sig, bytes)) return sig.type;
  }
  if (is_mp4(bytes)) return "video/mp4";
  return {};
}

std::string_view content_type_for_extension(std::string_view path) {
  auto dot = path.rfind('.');
  // A path ending in "." gives an empty extension, and "/a.b/readme" gives "b/readme"; neither has
  // a row, so both end at the default below.
  std::string_view ext = dot == std::string_view::npos ? path : path.substr(dot + 1);
  struct Row {
    std::string_view ext;
    std::string_view type;
  };
  static constexpr std::array kTable{
      Row{"css", "text/css"},
      Row{"less", "text/css"},
      Row{"sass", "text/css"},
      Row{"styl", "text/css"},
      Row{"csv", "text/csv"},
      Row{"html", "text/html"},
      Row{"ico", "image/vnd.microsoft.icon"},
      Row{"js", "text/javascript"},
      Row{"mjs", "text/javascript"},
      Row{"json", "application/json"},
      Row{"jsonld", "application/ld+json"},
      Row{"mp4", "video/mp4"},
      Row{"bin", "application/octet-stream"},
      Row{"rtf", "application/rtf"},
      Row{"svg", "image/svg+xml"},
      Row{"txt", "text/plain"},
  };
  for (const Row& row : kTable) {
    // The comparison is exact, including case.
    if (row.ext == ext) return row.type;
  }
  return "text/html";
}

std::string_view content_type(std::string_view path, std::span<const std::uint8_t> bytes) {
  // This has to come before sniffing: an SVG that opens with "<?xml" would otherwise be served as
  // text/xml.
  if (path.ends_with(".svg")) return content_type_for_extension(path);
  std::string_view sniffed = sniff_content_type(bytes);
  // "text/plain" comes only from the byte order marks, which tell the encoding and not the kind of
  // text. A style sheet that starts with EF BB BF therefore stays text/css.
  if (!sniffed.empty() && sniffed != "text/plain") return sniffed;
  return content_type_for_extension(path);
}

}  // namespace fernway
