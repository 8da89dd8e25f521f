# cmake -DINPUT=<file> -DOUTPUT=<file.cpp> -DSYMBOL=<name> [-DSIZE=<bytes>] -P embed_file.cmake
# Writes a C++ source defining fernway::embedded::<SYMBOL> as the bytes of INPUT.
file(SIZE "${INPUT}" size)
if(DEFINED SIZE AND NOT size EQUAL SIZE)
  message(FATAL_ERROR "${INPUT} has ${size} bytes, expected ${SIZE}")
endif()
file(READ "${INPUT}" hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n    " bytes "${bytes}")
set(text "// Generated from ${INPUT}. Do not edit.
#include <cstdint>
#include <span>

namespace fernway::embedded {
namespace {
const std::uint8_t kBytes[] = {
    ${bytes}};
}  // namespace
extern const std::span<const std::uint8_t> ${SYMBOL}(kBytes, ${size});
}  // namespace fernway::embedded
")
set(old "")
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
endif()
if(NOT old STREQUAL text)
  file(WRITE "${OUTPUT}" "${text}")
endif()
