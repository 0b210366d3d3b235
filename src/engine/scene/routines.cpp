/*
 * Keeps the started routines in one list and resumes them frame by frame. A start runs the routine
 * at once up to its first wait; after that Step resumes those whose phase has come and whose wait
 * is due. Stopping, finishing, throwing or losing the owner only takes a routine out of play, and
 * the end of the next Step frees it.
 */
#include "engine/scene/routines.h"

#include "engine/core/faults.h"

namespace glamlet {

struct Routines::Running {
  bool goes_on() const { return !ended && owner.alive(); }

  Lifeline owner;
  Routine routine;
  RoutineCursor cursor;
  bool ended = false;
};

std::vector<std::unique_ptr<Routines::Running>>& Routines::All() {
  static std::vector<std::unique_ptr<Running>> all;
  return all;
}

void Routines::Start(const Owner& owner, Routine routine) {
  if (!owner.alive()) return;
  All().emplace_back(new Running{owner.lifeline(), std::move(routine)});
  Running& running = *All().back();
  // The coroutine keeps this address, so a Running must not move when the list grows. That is why
  // the list holds pointers.
  running.routine.handle_.promise().cursor = &running.cursor;
  running.cursor = {running.routine.handle_, [] { return true; }};
  Advance(running);
}

void Routines::Stop(const Owner& owner) {
  for (const auto& running : All()) {
    if (running->owner == owner.lifeline()) running->ended = true;
  }
}

void Routines::Advance(Running& running) {
  try {
    if (!running.cursor.is_due()) return;
    running.cursor.paused_at.resume();
    if (!running.routine.handle_.done()) return;
    running.routine.await_resume();  // Throws what the routine threw.
  } catch (const std::exception& error) {
    Faults::Report(error.what());
  }
  // Reached when the routine has finished or thrown; one that still waits has returned above.
  running.ended = true;
}

void Routines::Step(FramePhase phase) {
  // Routines started during the walk have had their turn already.
  for (size_t i = 0, count = All().size(); i < count; ++i) {
    Running& running = *All()[i];
    if (running.goes_on() && running.cursor.phase == phase) Advance(running);
  }
  // Freed only here, where none of them is executing.
  std::erase_if(All(), [](const auto& running) { return !running->goes_on(); });
}

void Routines::Clear() { All().clear(); }

}  // namespace glamlet
