// A smooth path through key poses. Each channel flows through a key that lies on its way, eases
// into one where it turns or holds, and never overshoots.
#pragma once

#include <vector>

#include "engine/skeleton/pose.h"

namespace glamlet {

struct PoseCurve {
  struct Key {
    float time;
    Pose pose;
  };

  float length() const { return keys.back().time; }
  Pose At(float time) const;

  std::vector<Key> keys;  // At least two, at rising times from 0.
  bool loop = false;      // The last key flows on into the first.
  bool linear = false;    // Constant speed from key to key.

 private:
  float SpeedAfter(size_t key, size_t channel) const;
  float SpeedAt(size_t key, size_t channel) const;
};

}  // namespace glamlet
