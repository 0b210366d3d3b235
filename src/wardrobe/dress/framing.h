// How the dressing room shows the player's character.
#pragma once

namespace glamlet {

enum class Framing {
  kReset = -1,  // Normal, at once.
  kNormal = 0,
  kFullBody = 1,
  kCloseUp = 2,
};

}  // namespace glamlet
