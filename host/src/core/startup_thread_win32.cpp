// run_on_thread for Windows: CreateThread reserves the stack size asked for.
#include <windows.h>

#include <string>

#include "context.hpp"
#include "startup_thread.hpp"

// In kernel32 since Windows 10 version 1607; mingw-w64's headers do not declare it yet.
extern "C" WINBASEAPI HRESULT WINAPI SetThreadDescription(HANDLE thread, PCWSTR description);

namespace fernway {
namespace {

std::wstring widen(const char* utf8) {
  int length = MultiByteToWideChar(CP_UTF8, 0, utf8, -1, nullptr, 0);
  if (length <= 0) return {};
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8, -1, wide.data(), length);
  wide.pop_back();  // the terminator counted above
  return wide;
}

DWORD WINAPI thread_main(LPVOID arg) {
  auto* job = static_cast<ThreadJob*>(arg);
  // The name is for debuggers and crash reports; a thread that cannot be named does the same
  // work, so the answer is not checked.
  SetThreadDescription(GetCurrentThread(), widen(job->name).c_str());
  job->run();
  return 0;
}

}  // namespace

ThreadOutcome run_on_thread(const char* name, std::size_t stack_bytes,
                            const std::function<void()>& task) {
  ThreadJob job{name, &task};
  HANDLE thread = CreateThread(nullptr, stack_bytes, thread_main, &job,
                               STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
  if (thread == nullptr) return ThreadOutcome::not_started;
  WaitForSingleObject(thread, INFINITE);
  CloseHandle(thread);
  return job.ok ? ThreadOutcome::finished : ThreadOutcome::failed;
}

}  // namespace fernway
