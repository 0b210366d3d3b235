/*
 * Plays an animation by setting each driven channel to a value interpolated between its keys.
 */
#include "engine/skeleton/skeleton_animation.h"

#include <algorithm>

namespace glamlet {

float SkeletonAnimation::Timeline::ValueAt(float time) const {
  // Finds the first key later than `time`. At a jump this takes the second of the two keys, and
  // the division below never has a zero span.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->value;
  const Key& last = *std::prev(next);
  // Outside the keys the nearest value holds.
  if (next == keys.end()) return last.value;
  return Lerp(last.value, next->value, (time - last.time) / (next->time - last.time));
}

void SkeletonAnimation::Apply(float time, Pose& pose) const {
  for (const Timeline& timeline : timelines) pose[timeline.channel] = timeline.ValueAt(time);
}

}  // namespace glamlet
