// The scheduled calls of one timer service, all run by one routine. Game code uses the two fronts
// in timer.h.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <queue>
#include <typeinfo>
#include <vector>

#include "engine/core/ref.h"
#include "foundation/framework/callback_id.h"

namespace glamlet {

class TimerQueue;

struct TimerCallback {
  TimerCallback() = default;
  template <class T, class Callback>
  TimerCallback(T* owner, Callback callback)
      : id(owner, callback), owner_class(&typeid(*owner)), run(Bind(owner, std::move(callback))) {}

  CallbackId id;
  const std::type_info* owner_class = nullptr;
  Action run;
};

class TimerTask {
 public:
  // Restarts the wait from now.
  void Reset();
  TimerTask Clone() const { return *this; }
  // Ends the task. Its record is put up for reuse after the pass, when no callback is running.
  void Destory() { ended_ = true; }

  int tag = 0;
  float life = 0;  // Seconds between runs.
  double expirationTime = 0;
  int64_t count = 0;  // Runs left; zero or less for a task that runs until it is cleared.
  TimerCallback func;

 private:
  friend class TimerQueue;

  bool scheduled() const { return !ended_ && func.id.owner_alive(); }

  const TimerQueue* queue_ = nullptr;
  bool ended_ = false;
};

// All that the two services do differently.
struct TimerRules {
  const char* host_name;
  double (*clock)();
  bool pauses_while_unfocused;
  // If not, the newest task runs first and one that is added during a pass waits for the next.
  bool runs_oldest_first;
  bool counts_below_zero;
};

class TimerQueue {
 public:
  using Match = std::function<bool(const TimerTask&)>;

  explicit TimerQueue(const TimerRules& rules) : rules_(rules) {}
  TimerQueue(const TimerQueue&) = delete;

  int Schedule(float interval, TimerCallback func, bool immediate, int times);
  void ScheduleLate(TimerCallback func);
  std::optional<TimerTask> Find(const Match& matches) const;
  void Clear(const Match& matches);

  // Stands still while the service is paused.
  double Now() const;

 private:
  class Host;

  static constexpr int kTagBeforeFirst = 1000;

  std::unique_ptr<TimerTask> TakeFreeTask();
  void EnsureHost();
  void RunPass();
  void RunIfDue(TimerTask& task);
  void End(TimerTask& task);
  void RecycleEnded();
  void OnChangeApplicationFocus(bool focus);

  TimerRules rules_;
  Ref<Owner> host_;
  std::vector<std::unique_ptr<TimerTask>> m_activeTaskCls;
  std::queue<std::unique_ptr<TimerTask>> m_freeTaskCls;
  std::vector<CallbackId> lateChannel;
  int m_tagCount = kTagBeforeFirst;
  bool mIsFocused = true;
  double mOnUnfocusedTime = 0;
};

}  // namespace glamlet
