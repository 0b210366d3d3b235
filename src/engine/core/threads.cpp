/*
 * Passes work between threads. Actions posted from any thread wait in a list until RunPosted runs
 * them, background tasks are tracked by their futures, and ForEachInParallel shares out a loop and
 * waits for it. Each list has its own mutex.
 */
#include "engine/core/threads.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/faults.h"

namespace glamlet {
namespace {

std::mutex posted_mutex;
std::vector<Action> posted_actions;

std::mutex tasks_mutex;
std::vector<std::future<void>> running_tasks;

// Empties the list under the lock, so the caller works through it unlocked. A posted action may
// therefore post another, which waits for the next RunPosted.
template <class T>
std::vector<T> TakeAll(std::mutex& mutex, std::vector<T>& list) {
  const std::lock_guard lock(mutex);
  return std::exchange(list, {});
}

void RunReportingFaults(const Action& task) {
  try {
    task();
  } catch (const std::exception& error) {
    // Faults has no lock, so the report is posted. The text is copied because the exception ends
    // with this block.
    MainThread::Post([message = std::string(error.what())] { Faults::Report(message); });
  }
}

}  // namespace

void MainThread::Post(Action action) {
  const std::lock_guard lock(posted_mutex);
  posted_actions.push_back(std::move(action));
}

void MainThread::RunPosted() {
  for (const Action& action : TakeAll(posted_mutex, posted_actions)) Guarded(action);
}

void Background::Run(Action task) {
  const std::lock_guard lock(tasks_mutex);
  // Only finished tasks are dropped: destroying the future of a running one would block until it
  // ends.
  std::erase_if(running_tasks, [](const std::future<void>& running) {
    return running.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  });
  running_tasks.push_back(std::async(std::launch::async, RunReportingFaults, std::move(task)));
}

void Background::WaitForAll() {
  for (const std::future<void>& task : TakeAll(tasks_mutex, running_tasks)) task.wait();
}

void ForEachInParallel(size_t count, const std::function<void(size_t)>& job) {
  std::atomic<size_t> next = 0;
  const auto work = [&] {
    // The atomic counter gives each index to exactly one thread.
    for (size_t index = next++; index < count; index = next++) job(index);
  };
  // The caller works too, so 3 jobs on 8 cores start two helpers. If the core count is unknown, it
  // is 0 and the caller does everything.
  const size_t thread_count = std::min<size_t>(count, std::thread::hardware_concurrency());
  std::vector<std::future<void>> helpers;
  while (helpers.size() + 1 < thread_count) helpers.push_back(std::async(std::launch::async, work));
  work();
  // Also rethrows here what a job threw in a helper.
  for (std::future<void>& helper : helpers) helper.get();
}

}  // namespace glamlet
