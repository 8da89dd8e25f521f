// What every platform's run_on_thread hands its new thread: the task, and whether it finished.
#pragma once

#include <functional>

namespace fernway {

struct ThreadJob {
  const char* name;
  const std::function<void()>* task;
  bool ok = false;

  // On the new thread: runs the task; a task that throws has failed.
  void run() noexcept {
    try {
      (*task)();
      ok = true;
    } catch (...) {
      ok = false;
    }
  }
};

}  // namespace fernway
