/*
 * Runs content_type over a table of paths and leading bytes and compares the type it names. A
 * signature found in the bytes decides first; the extension decides when there is none, when the
 * signature only says plain text, or when the path ends in `.svg`. If neither settles it, the
 * answer is text/html.
 */
#include "content_type.hpp"

#include <gtest/gtest.h>

#include <string>

namespace fernway {
namespace {

struct Case {
  std::string path;
  std::string bytes;
  std::string type;
};

class ContentType : public ::testing::TestWithParam<Case> {};

TEST_P(ContentType, FollowsSignatureThenExtension) {
  const Case& c = GetParam();
  // The span is built from pointer and size, so NUL bytes inside a signature reach the function.
  auto* data = reinterpret_cast<const std::uint8_t*>(c.bytes.data());
  EXPECT_EQ(content_type(c.path, {data, c.bytes.size()}), c.type) << c.path;
}

using std::string;

// Literals with NUL bytes carry their length, as in the WebP case: 4 + 4 + 8 = 16. Some are split
// after a hex escape, because `\x18` followed directly by the `f` of `ftyp` would be read as one
// longer escape. `<Pre>` is no `<p` tag, since `r` follows instead of a space or `>`.
// `a.js/readme` has the extension `js/readme`, which the table lacks.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContentType,
    ::testing::Values(
        // Signatures win over the extension...
        Case{"page.js", "<!DOCTYPE html>", "text/html"},
        Case{"x.css", " \n\t<HtMl lang=zh-TW>", "text/html"},
        Case{"x.json", "<!-- note -->", "text/html"},
        Case{"pic.txt", string("\x89PNG\r\n\x1A\n", 8), "image/png"},
        Case{"a.bin", "GIF89a....", "image/gif"},
        Case{"a.bin", string("\xFF\xD8\xFF\xE0", 4), "image/jpeg"},
        Case{"a.txt", string("RIFF\0\0\0\0WEBPVP8 ", 16), "image/webp"},
        Case{"clip",
             string("\0\0\0\x18"
                    "ftypmp42\0\0\0\0mp41isom",
                    24),
             "video/mp4"},
        Case{"a.txt", "%PDF-1.7", "application/pdf"},
        Case{"a.js", string("\x1F\x8B\x08\0", 4), "application/x-gzip"},
        Case{"font", "wOF2....", "font/woff2"},
        // ...except for ".svg", and except a plain-text signature.
        Case{"logo.svg", "<?xml version='1.0'?>", "image/svg+xml"},
        Case{"logo.svg", "<svg xmlns='http://www.w3.org/2000/svg'/>", "image/svg+xml"},
        Case{"a.css",
             "\xEF\xBB\xBF"
             "body{}",
             "text/css"},
        Case{"doc.xml", "<?xml version='1.0'?>", "text/xml"},
        // A tag name must end where the tag does.
        Case{"a.css", "<Bold>", "text/css"}, Case{"a.js", "<Pre>", "text/javascript"},
        Case{"a.js", "<p", "text/javascript"},
        // The extension table, from the text after the last ".".
        Case{"a.css", "body{}", "text/css"}, Case{"a.less", "@x: 1;", "text/css"},
        Case{"a.sass", "a", "text/css"}, Case{"a.styl", "a", "text/css"},
        Case{"a.csv", "a,b", "text/csv"}, Case{"a.html", "hello", "text/html"},
        Case{"a.ico", "....", "image/vnd.microsoft.icon"},
        Case{"js/main.js", "(()=>{})()", "text/javascript"},
        Case{"a.mjs", "export{}", "text/javascript"}, Case{"a/item.json", "{}", "application/json"},
        Case{"a.jsonld", "{}", "application/ld+json"}, Case{"a.mp4", "....", "video/mp4"},
        Case{"a.bin", "....", "application/octet-stream"},
        Case{"a.rtf", "{\\rtf1", "application/rtf"},
        Case{"vendors.js.LICENSE.txt", "MIT", "text/plain"},
        Case{"a.png", "not a picture", "text/html"}, Case{"quiz", "plain", "text/html"},
        Case{"a.js/readme", "plain", "text/html"}, Case{"", "", "text/html"}));

}  // namespace
}  // namespace fernway
