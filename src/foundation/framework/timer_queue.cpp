/*
 * Runs scheduled callbacks from a host component that makes one pass over the tasks per frame.
 * Schedule creates the host when there is none and adds the task; RunPass runs what is due and
 * then recycles the records of ended tasks. Clearing only marks a task, so it may be done from
 * inside a callback. While the service is paused its clock stands still and nothing runs.
 */
#include "foundation/framework/timer_queue.h"

#include <algorithm>

#include "engine/core/faults.h"
#include "engine/core/time.h"
#include "engine/scene/focus.h"
#include "engine/scene/scene.h"

namespace glamlet {

// Gives the queue its frames and tells it about the focus.
class TimerQueue::Host : public Component {
 public:
  explicit Host(TimerQueue& queue) : queue_(queue) {}

 private:
  void OnCreate() override {
    // The queue assumes that it has the focus, so a host created while the game is in the
    // background must correct that.
    OnFocus(Focus::focused());
    StartRoutine(RunPasses());
  }
  void OnFocus(bool focused) override {
    if (queue_.rules_.pauses_while_unfocused) queue_.OnChangeApplicationFocus(focused);
  }
  Routine RunPasses() {
    while (true) {
      co_await NextFrame();
      queue_.RunPass();
    }
  }

  TimerQueue& queue_;
};

void TimerTask::Reset() { expirationTime = queue_->Now() + life; }

int TimerQueue::Schedule(float interval, TimerCallback func, bool immediate, int times) {
  EnsureHost();
  std::unique_ptr<TimerTask> task = TakeFreeTask();
  const int tag = task->tag = ++m_tagCount;
  task->queue_ = this;
  task->life = interval;
  task->count = times;
  task->func = std::move(func);
  task->Reset();
  if (immediate) {
    // The immediate run uses up one of the times: 1 becomes 0 and the task is already over, 3
    // leaves two, and 0 becomes -1, which runs until cleared.
    if (--task->count == 0) task->Destory();
    Guarded(task->func.run);
  }
  m_activeTaskCls.push_back(std::move(task));
  return tag;
}

void TimerQueue::ScheduleLate(TimerCallback func) {
  // The id stays in lateChannel until its task ends, so a repeated request before then is dropped.
  if (std::ranges::find(lateChannel, func.id) != lateChannel.end()) return;
  lateChannel.push_back(func.id);
  Schedule(0, std::move(func), /*immediate=*/false, 1);
}

std::optional<TimerTask> TimerQueue::Find(const Match& matches) const {
  for (const auto& task : m_activeTaskCls) {
    if (task->scheduled() && matches(*task)) return task->Clone();
  }
  return std::nullopt;
}

void TimerQueue::Clear(const Match& matches) {
  for (const auto& task : m_activeTaskCls) {
    if (task->scheduled() && matches(*task)) End(*task);
  }
}

double TimerQueue::Now() const { return mIsFocused ? rules_.clock() : mOnUnfocusedTime; }

std::unique_ptr<TimerTask> TimerQueue::TakeFreeTask() {
  if (m_freeTaskCls.empty()) return std::make_unique<TimerTask>();
  std::unique_ptr<TimerTask> task = std::move(m_freeTaskCls.front());
  m_freeTaskCls.pop();
  return task;
}

void TimerQueue::EnsureHost() {
  // Tasks belong to the queue and not to the host, so they carry on under a new host.
  if (!host_) host_ = Scene::Root().AddChild(rules_.host_name)->Add<Host>(*this);
}

// Callbacks can only add to the list and mark tasks as ended, so indices hold throughout a pass.
void TimerQueue::RunPass() {
  if (rules_.runs_oldest_first) {
    for (size_t i = 0; i < m_activeTaskCls.size(); ++i) RunIfDue(*m_activeTaskCls[i]);
  } else {
    for (size_t i = m_activeTaskCls.size(); i > 0; --i) RunIfDue(*m_activeTaskCls[i - 1]);
  }
  RecycleEnded();
}

void TimerQueue::RunIfDue(TimerTask& task) {
  if (!mIsFocused || !task.scheduled() || task.expirationTime > Now() + Time::kTolerance) return;
  // The last run ends the task before its callback is called, so the callback can ask for itself
  // again through ScheduleLate.
  if (task.count == 1) End(task);
  // The next wait counts from now and not from the missed time: with an interval of 1, a task due
  // at 5 that runs at 7.5 is next due at 8.5.
  task.Reset();
  // A count of 0 either stays there or goes on to -1, -2 and so on. Neither ever equals 1, so the
  // task goes on until cleared.
  if (task.count > 0 || rules_.counts_below_zero) --task.count;
  Guarded(task.func.run);
}

void TimerQueue::End(TimerTask& task) {
  task.Destory();
  std::erase(lateChannel, task.func.id);
}

void TimerQueue::RecycleEnded() {
  for (std::unique_ptr<TimerTask>& task : m_activeTaskCls) {
    if (task->scheduled()) continue;
    *task = {};
    // The record has just been reset, which lets go of its callback. Moving it out leaves a null
    // in the list for the erase below.
    m_freeTaskCls.push(std::move(task));
  }
  std::erase(m_activeTaskCls, nullptr);
  // A task whose owner has ended may never pass through End, so its late id is swept here.
  std::erase_if(lateChannel, [](const CallbackId& id) { return !id.owner_alive(); });
}

void TimerQueue::OnChangeApplicationFocus(bool focus) {
  // A repeated report of the same state is ignored; a second loss of focus would otherwise
  // overwrite the time of the first.
  if (std::exchange(mIsFocused, focus) == focus) return;
  if (!focus) {
    mOnUnfocusedTime = rules_.clock();
    return;
  }
  const double time_away = rules_.clock() - mOnUnfocusedTime;
  // Each task keeps the wait it had left: with the focus lost at 10 and back at 25, one due at 12
  // is now due at 27.
  for (const auto& task : m_activeTaskCls) task->expirationTime += time_away;
}

}  // namespace glamlet
