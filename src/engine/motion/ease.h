// The curves along which tweens and animator keys speed up and slow down. A template names one in
// snake_case: linear, out_quad, in_out_back and so on.
#pragma once

#include "engine/core/json.h"

namespace glamlet {

enum class Ease {
  kLinear,
  kInSine,
  kOutSine,
  kInOutSine,
  kInQuad,
  kOutQuad,
  kInCubic,
  kOutCubic,
  kInOutCubic,
  kInOutQuart,
  kInBack,
  kOutBack,
  kInOutBack,
  kOutBounce,
};

// How much of the way is covered when `progress` of the time has passed. Exactly 0 up to the start
// and exactly 1 from the end on; back and elastic curves overshoot in between.
float Eased(Ease ease, float progress);

// Throws when there is no ease of that name.
void ParseValue(const Json& json, Ease& ease);

}  // namespace glamlet
