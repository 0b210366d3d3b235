// The two doors between threads. The game runs on the main thread; other threads do their work and
// post the result back.
#pragma once

#include "engine/core/owner.h"

namespace glamlet {

class MainThread {
 public:
  // Runs `action` at the start of a later frame. Any thread may call this.
  static void Post(Action action);
  // Runs what has been posted so far. Only the frame loop calls this.
  static void RunPosted();
};

class Background {
 public:
  // Runs `task` on another thread. An exception from it becomes a fault on the main thread.
  static void Run(Action task);
  static void WaitForAll();
};

// Calls `job` with each index below `count`, spread over all cores, and returns when all are done.
void ForEachInParallel(size_t count, const std::function<void(size_t index)>& job);

}  // namespace glamlet
