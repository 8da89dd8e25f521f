// libFuzzer target: any request URL gets an answer from the shell, without crashing, leaking or
// touching memory it should not (built with ASan and UBSan).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_shell.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fernway::testing::FakeShell shell(fernway::fuzzing::fixture().store());
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  // A path on the origin always ends in some page of the store.
  fernway::ContentAnswer answer = shell.answer_content(shell.origin() + std::string(input));
  if (answer.status != 200 || answer.headers.size() != 2 || answer.content_type.empty() ||
      answer.reason != "OK") {
    __builtin_trap();
  }
  // And any whole URL at all gets an answer.
  shell.answer_content(input);
  return 0;
}
