/*
 * Passes each call on a handle to the timeline it points at. The handle holds only a weak pointer
 * and locks it for each call, so an expired or empty one does nothing. Options return a copy that
 * shares the timeline, which lets them be chained.
 */
#include "engine/motion/tween.h"

#include "engine/motion/timeline.h"

namespace glamlet {

Tween Tween::Start(const Owner& target, float seconds, std::function<Pose()> begin) {
  Tween tween;
  tween.timeline_ = Timeline::Start(target, seconds, std::move(begin));
  return tween;
}

Tween Tween::With(Ease ease) const {
  if (const auto timeline = timeline_.lock()) timeline->ease = ease;
  return *this;
}

Tween Tween::After(float delay_seconds) const {
  if (const auto timeline = timeline_.lock()) timeline->delay = delay_seconds;
  return *this;
}

Tween Tween::Loop(int passes) const {
  if (const auto timeline = timeline_.lock()) timeline->SetPasses(passes);
  return *this;
}

Tween Tween::ThereAndBack(int round_trips) const {
  if (const auto timeline = timeline_.lock()) timeline->retraces = true;
  // Three round trips make six passes. kForever is -1 and must not be doubled, or it would no
  // longer be recognized.
  return Loop(round_trips == kForever ? kForever : 2 * round_trips);
}

Tween Tween::AfterEachPass(Action action) const {
  // Bind has already tied the action to its owner, so the connection needs none.
  if (const auto timeline = timeline_.lock())
    timeline->passed.Connect(NoOwner(), std::move(action));
  return *this;
}

Tween Tween::AfterLastPass(Action action) const {
  if (const auto timeline = timeline_.lock()) {
    timeline->finished.Connect(NoOwner(), std::move(action));
  }
  return *this;
}

bool Tween::playing() const {
  const auto timeline = timeline_.lock();
  return timeline && timeline->playing();
}

void Tween::Kill() const {
  if (const auto timeline = timeline_.lock()) timeline->Kill();
}

Wait Tween::operator co_await() const {
  // The copied handle does not keep the timeline alive, and an expired one counts as over.
  const auto over = [tween = *this] { return !tween.playing(); };
  Wait wait = Until(over);
  // Checked before the tweens move, the wait would notice the end a frame late.
  wait.phase = FramePhase::kAfterTweens;
  return wait;
}

}  // namespace glamlet
