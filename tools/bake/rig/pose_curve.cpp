#include "bake/rig/pose_curve.h"

#include <algorithm>

namespace glamlet {

Pose PoseCurve::At(float time) const {
  size_t key = 0;
  while (key + 2 < keys.size() && keys[key + 1].time <= time) ++key;
  const float span = keys[key + 1].time - keys[key].time;
  const float t = std::clamp((time - keys[key].time) / span, 0.f, 1.f);

  Pose pose = keys[key].pose;
  for (size_t channel = 0; channel < pose.size(); ++channel) {
    const float speed = SpeedAfter(key, channel);
    if (speed == 0) continue;
    // A cubic Hermite curve, written as the straight line and how far it bows from that.
    const float bow =
        (SpeedAt(key, channel) - speed) * (1 - t) - (SpeedAt(key + 1, channel) - speed) * t;
    pose[channel] += span * t * (speed + (linear ? 0 : bow * (1 - t)));
  }
  return pose;
}

float PoseCurve::SpeedAfter(size_t key, size_t channel) const {
  const Key &from = keys[key], &to = keys[key + 1];
  return (to.pose[channel] - from.pose[channel]) / (to.time - from.time);
}

float PoseCurve::SpeedAt(size_t key, size_t channel) const {
  const size_t spans = keys.size() - 1;
  if (!loop && key % spans == 0) return 0;
  const float before = SpeedAfter((key + spans - 1) % spans, channel);
  const float after = SpeedAfter(key % spans, channel);
  // The harmonic mean is what keeps the curve between its keys.
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace glamlet
