/*
 * Worker threads empty a first-in, first-out queue of jobs, while the caller can collect, take
 * over or cancel each one. Start only queues; Wake rouses the threads, so a whole batch can be
 * added before they are notified. One mutex guards the queue and the job states. Whoever moves a
 * job from kWaiting to kDrawing is the only one to draw it, outside the lock.
 */
#include "engine/text/glyph_queue.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace glamlet {

struct GlyphQueue::Job {
  // A job leaves kWaiting once, for kDrawing or kCancelled. Only a worker sets kDone; a job that
  // Finish draws itself stays in kDrawing.
  enum State { kWaiting, kDrawing, kDone, kCancelled };

  explicit Job(const Order& wanted) : order(wanted) {}

  const Order order;
  State state = kWaiting;  // Under the queue's lock.
  // Written by the thread that drew it, before its state becomes kDone.
  std::optional<GlyphPicture> picture;
  std::exception_ptr error;
};

namespace {

// Glyphs are small; a few threads keep up with the most that a screen shows at once, and leave the
// other cores to the renderer.
constexpr unsigned kMostThreads = 4;

void Draw(GlyphQueue::Job& job) {
  try {
    job.picture = Font::Rasterise(job.order.glyph, job.order.em_pixels, job.order.outline_pixels);
  } catch (...) {
    // An exception that left a thread's function would end the program, so it is kept for Finish
    // to rethrow.
    job.error = std::current_exception();
  }
}

class Workers {
 public:
  Workers();
  ~Workers();

  void Add(GlyphQueue::Ticket job);
  void Wake() { wake_.notify_all(); }
  GlyphPicture Finish(GlyphQueue::Job& job);
  void Cancel(GlyphQueue::Job& job);

 private:
  void Work();
  // Takes the next job that is still wanted, or nothing when it is time to stop.
  GlyphQueue::Ticket Next();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  std::deque<GlyphQueue::Ticket> waiting_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

Workers::Workers() {
  // Leaves a core for the main thread: 2 cores give 1 worker, 8 give 4. An unknown count of 0
  // wraps round when 1 is subtracted and is clamped to 4.
  const unsigned count = std::clamp(std::thread::hardware_concurrency() - 1, 1u, kMostThreads);
  for (unsigned i = 0; i < count; ++i) threads_.emplace_back([this] { Work(); });
}

Workers::~Workers() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

void Workers::Add(GlyphQueue::Ticket job) {
  const std::lock_guard lock(mutex_);
  waiting_.push_back(std::move(job));
}

GlyphPicture Workers::Finish(GlyphQueue::Job& job) {
  std::unique_lock lock(mutex_);
  // The job's ticket stays in `waiting_`; Next discards it later because its state has changed.
  if (job.state == GlyphQueue::Job::kWaiting) {
    job.state = GlyphQueue::Job::kDrawing;
    lock.unlock();
    Draw(job);
  } else {
    // A cancelled job never becomes kDone, so its ticket must not come here.
    done_.wait(lock, [&] { return job.state == GlyphQueue::Job::kDone; });
  }
  if (job.error) std::rethrow_exception(job.error);
  // Moves the picture out, so finish each ticket once.
  return std::move(*job.picture);
}

void Workers::Cancel(GlyphQueue::Job& job) {
  const std::lock_guard lock(mutex_);
  if (job.state == GlyphQueue::Job::kWaiting) job.state = GlyphQueue::Job::kCancelled;
}

GlyphQueue::Ticket Workers::Next() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [&] { return stopping_ || !waiting_.empty(); });
    if (stopping_) return nullptr;
    GlyphQueue::Ticket job = std::move(waiting_.front());
    waiting_.pop_front();
    if (job->state != GlyphQueue::Job::kWaiting) continue;
    job->state = GlyphQueue::Job::kDrawing;
    return job;
  }
}

void Workers::Work() {
  // Holding the ticket keeps the job alive even if the caller drops its own meanwhile.
  while (const GlyphQueue::Ticket job = Next()) {
    Draw(*job);
    {
      // Setting the state under the lock makes the picture or error visible to Finish, which reads
      // them after seeing kDone.
      const std::lock_guard lock(mutex_);
      job->state = GlyphQueue::Job::kDone;
    }
    done_.notify_all();
  }
}

Workers& TheWorkers() {
  static Workers workers;
  return workers;
}

}  // namespace

GlyphQueue::Ticket GlyphQueue::Start(const Order& order) {
  auto job = std::make_shared<Job>(order);
  TheWorkers().Add(job);
  return job;
}

void GlyphQueue::Wake() { TheWorkers().Wake(); }

GlyphPicture GlyphQueue::Finish(const Ticket& ticket) { return TheWorkers().Finish(*ticket); }

void GlyphQueue::Cancel(const Ticket& ticket) { TheWorkers().Cancel(*ticket); }

}  // namespace glamlet
