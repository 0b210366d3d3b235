// The thread on which the advert stand-in calls its listeners, one after the other.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/core/owner.h"

namespace glamlet {

class SdkThread {
 public:
  void Run(Action job);
  void WaitUntilIdle();

 private:
  void Work(const std::stop_token& stop);

  std::mutex mutex_;
  std::condition_variable_any changed_;
  std::deque<Action> jobs_;  // The first stays until it has run.
  // Last, so that it has been stopped before the rest is destroyed.
  std::jthread thread_{[this](const std::stop_token& stop) { Work(stop); }};
};

}  // namespace glamlet
