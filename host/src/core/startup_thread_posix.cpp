// run_on_thread for POSIX systems: std::thread cannot choose its stack size.
#include <pthread.h>

#include "context.hpp"
#include "startup_thread.hpp"

namespace fernway {
namespace {

// Only a help to debuggers, and not POSIX: the two-argument form is glibc's (macOS names only the
// calling thread, NetBSD takes a format), so elsewhere the thread goes unnamed.
void name_this_thread([[maybe_unused]] const char* name) {
#if defined(__GLIBC__)
  pthread_setname_np(pthread_self(), name);
#endif
}

void* thread_main(void* arg) {
  auto* job = static_cast<ThreadJob*>(arg);
  name_this_thread(job->name);
  job->run();
  return nullptr;
}

}  // namespace

ThreadOutcome run_on_thread(const char* name, std::size_t stack_bytes,
                            const std::function<void()>& task) {
  pthread_attr_t attr;
  if (pthread_attr_init(&attr) != 0) return ThreadOutcome::not_started;
  ThreadJob job{name, &task};
  pthread_t thread;
  bool started = pthread_attr_setstacksize(&attr, stack_bytes) == 0 &&
                 pthread_create(&thread, &attr, thread_main, &job) == 0;
  pthread_attr_destroy(&attr);
  if (!started) return ThreadOutcome::not_started;
  pthread_join(thread, nullptr);
  return job.ok ? ThreadOutcome::finished : ThreadOutcome::failed;
}

}  // namespace fernway
