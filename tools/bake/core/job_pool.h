// Runs jobs on all cores.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace glamlet {

class JobPool {
 public:
  JobPool();

  // `job` must not throw. It may start further jobs.
  void Start(std::function<void()> job);
  void WaitForAll();

 private:
  void Work(std::stop_token stop);

  std::mutex mutex_;
  std::condition_variable_any changed_;
  std::deque<std::function<void()>> waiting_;
  int unfinished_ = 0;
  std::vector<std::jthread> workers_;  // Last, so that they end before what they use.
};

}  // namespace glamlet
