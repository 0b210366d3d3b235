/*
 * Queues jobs and runs them in order on one worker thread, with the mutex released during each job
 * so that it may queue more.
 */
#include "platform/desktop/sdk_thread.h"

namespace glamlet {

void SdkThread::Run(Action job) {
  const std::lock_guard lock(mutex_);
  jobs_.push_back(std::move(job));
  changed_.notify_all();
}

void SdkThread::WaitUntilIdle() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return jobs_.empty(); });
}

void SdkThread::Work(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  // After a stop request this stays true while jobs remain, so the queue is drained first.
  while (changed_.wait(lock, stop, [this] { return !jobs_.empty(); })) {
    const Action job = std::move(jobs_.front());
    lock.unlock();
    job();
    lock.lock();
    jobs_.pop_front();
    changed_.notify_all();
  }
}

}  // namespace glamlet
