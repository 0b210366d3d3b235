/*
 * Worker threads, one per core, take jobs from one shared queue. `unfinished_` counts the jobs
 * that are waiting or running, and one condition variable signals both new work and the end of the
 * last job.
 */
#include "bake/core/job_pool.h"

#include <algorithm>

namespace glamlet {

JobPool::JobPool() {
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  while (workers_.size() < cores) workers_.emplace_back(std::bind_front(&JobPool::Work, this));
}

void JobPool::Start(std::function<void()> job) {
  const std::lock_guard lock(mutex_);
  waiting_.push_back(std::move(job));
  ++unfinished_;
  changed_.notify_all();
}

void JobPool::WaitForAll() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return unfinished_ == 0; });
}

void JobPool::Work(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  while (changed_.wait(lock, stop, [this] { return !waiting_.empty(); })) {
    const std::function<void()> job = std::move(waiting_.front());
    waiting_.pop_front();
    // The job runs unlocked, so other workers go on and it can call Start. Jobs that it starts are
    // counted before it is counted off, so the count cannot touch 0 too early.
    lock.unlock();
    job();
    lock.lock();
    if (--unfinished_ == 0) changed_.notify_all();
  }
}

}  // namespace glamlet
