// A named movement of a skeleton. The content build has already worked easing, planted feet and
// swinging hair into its keys, so playing it is plain interpolation.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/skeleton/pose.h"

namespace glamlet {

struct SkeletonAnimation {
  struct Key {
    float time;
    float value;
  };
  struct Timeline {
    uint32_t channel;
    std::vector<Key> keys;  // In order of time, at least one. Two at one time make a jump.

    float ValueAt(float time) const;
  };

  // Sets the channels that it drives and leaves the others.
  void Apply(float time, Pose& pose) const;

  std::string name;
  float duration = 0;  // Seconds.
  std::vector<Timeline> timelines;
};

}  // namespace glamlet
