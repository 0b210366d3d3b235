// Delayed and repeated calls. Main thread only.
//
//   Timer::SetTimeout(0.4f, this, &Stage::StartDance);
//   Timer::ClearTimer(this, &Stage::StartDance);
//
// A callback is a member function of its owner, a plain function or a lambda. Its task ends with
// the owner. It may schedule and clear tasks, and if it throws, that is a fault and no more.
#pragma once

#include "engine/core/time.h"
#include "foundation/framework/timer_queue.h"

namespace glamlet {

template <const TimerRules& kRules>
class TimerService {
 public:
  using TimerTask = glamlet::TimerTask;

  static constexpr int kUntilCleared = 0;

  // Both give the task's tag. A run that is `immediate` happens at once and counts as one of the
  // `times`. A task that is late does not catch up.
  template <class T, class Callback>
  static int SetInterval(float interval, T* owner, Callback func, bool immediate = false,
                         int times = kUntilCleared) {
    return Queue().Schedule(interval, {owner, std::move(func)}, immediate, times);
  }
  template <class T, class Callback>
  static int SetTimeout(float delay, T* owner, Callback func) {
    return SetInterval(delay, owner, std::move(func), /*immediate=*/false, 1);
  }
  // Runs `func` in the next pass, once, however often it is asked for until then.
  static void CallerLate(auto* owner, NamedFunction auto func) {
    Queue().ScheduleLate({owner, func});
  }

  // A copy of the first such task.
  static std::optional<TimerTask> GetTimer(int tag) { return Queue().Find(Tagged(tag)); }
  static std::optional<TimerTask> GetTimer(const Owner* owner, NamedFunction auto func) {
    return Queue().Find(Calling({owner, func}));
  }

  static void ClearTimer(int tag) { Queue().Clear(Tagged(tag)); }
  static void ClearTimer(const Owner* owner, NamedFunction auto func) {
    Queue().Clear(Calling({owner, func}));
  }
  // Clears the tasks of every owner of the same class as `target`.
  static void ClearTimer(const Owner* target) {
    Queue().Clear([&](const TimerTask& task) { return *task.func.owner_class == typeid(*target); });
  }
  static void ClearTimers() {
    Queue().Clear([](const TimerTask&) { return true; });
  }

 private:
  static TimerQueue& Queue() {
    static TimerQueue queue(kRules);
    return queue;
  }
  static TimerQueue::Match Tagged(int tag) {
    return [tag](const TimerTask& task) { return task.tag == tag; };
  }
  static TimerQueue::Match Calling(const CallbackId& id) {
    return [id](const TimerTask& task) { return task.func.id == id; };
  }
};

inline constexpr TimerRules kGameTimerRules{.host_name = "TimerNode",
                                            .clock = &Time::game,
                                            .pauses_while_unfocused = false,
                                            .runs_oldest_first = true,
                                            .counts_below_zero = true};
inline constexpr TimerRules kSdkTimerRules{.host_name = "SDKTimerNode",
                                           .clock = &Time::real,
                                           .pauses_while_unfocused = true,
                                           .runs_oldest_first = false,
                                           .counts_below_zero = false};

// For the screens: counts game time, and so follows the time scale.
class Timer : public TimerService<kGameTimerRules> {};

namespace LumoSDK {

// For the services: counts the real time during which the game has the focus.
class SDKTimer : public TimerService<kSdkTimerRules> {};

}  // namespace LumoSDK
}  // namespace glamlet
