// libFuzzer target: the type of any content bytes under any file name. The request target cannot
// reach this: its store holds a handful of fixed files. Input: "NAME\nBYTES", or BYTES alone as
// "/file.bin".
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "content_type.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::string_view name = "/file.bin";
  std::string_view body = input;
  if (const auto newline = input.find('\n'); newline != std::string_view::npos) {
    name = input.substr(0, newline);
    body = input.substr(newline + 1);
  }
  const std::span bytes(reinterpret_cast<const std::uint8_t*>(body.data()), body.size());
  const std::string_view sniffed = fernway::sniff_content_type(bytes);
  const std::string_view by_name = fernway::content_type_for_extension(name);
  const std::string_view type = fernway::content_type(name, bytes);
  // Every answer is one of the two rules' answers, and every file has a type.
  if (type.empty() || (type != sniffed && type != by_name)) __builtin_trap();
  // A signature's type reads the bytes alone: the same bytes under another name sniff the same.
  if (fernway::sniff_content_type(bytes) != sniffed) __builtin_trap();
  return 0;
}
