// Works out the motion that nobody keys: legs that keep the feet planted, bones that follow others,
// and hair, hems and earrings that swing late.
#pragma once

#include <span>

#include "bake/rig/rig.h"

namespace glamlet {

// `frames` are `step` seconds apart. In a loop the last is the same moment as the first.
void AddFollowThrough(const Rig& rig, std::span<Pose> frames, float step, bool loop);

}  // namespace glamlet
