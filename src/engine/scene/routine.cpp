/*
 * Makes the waits that a routine can pause on, each with a test that tells when it is due.
 */
#include "engine/scene/routine.h"

#include "engine/core/time.h"

namespace glamlet {
namespace {

Wait OnClock(double (*clock)(), double seconds) {
  const double due = clock() + seconds - Time::kTolerance;
  // The frame check makes even a wait of zero seconds, as in NextFrame, last into a later frame.
  return {[clock, due, frame = Time::frame()] { return Time::frame() > frame && clock() >= due; }};
}

}  // namespace

Wait Seconds(double game_seconds) { return OnClock(&Time::game, game_seconds); }

Wait RealSeconds(double real_seconds) { return OnClock(&Time::real, real_seconds); }

Wait NextFrame() { return RealSeconds(0); }

Wait EndOfFrame() {
  return {.is_due = [] { return true; }, .phase = FramePhase::kEndOfFrame};
}

Wait Until(std::function<bool()> condition) {
  return {.is_due = std::move(condition), .may_end_at_once = true};
}

}  // namespace glamlet
