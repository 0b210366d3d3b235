// Sound on its way through the bake: uncompressed stereo at the game's one sample rate.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/audio/mp3_info.h"

namespace glamlet {

// One instant of sound; 1 is full scale.
struct StereoFrame {
  float left = 0;
  float right = 0;
};

using Recording = std::vector<StereoFrame>;

constexpr size_t FramesIn(double seconds) {
  return static_cast<size_t>(seconds * kSampleRate + 0.5);
}

}  // namespace glamlet
