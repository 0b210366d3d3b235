// Changes to the player's progress that are certain, but wait for an animation: coins in flight,
// the trophy that follows them. When she leaves the window they are all made at once, so that the
// save never holds half of a reward.
//
//   const Action award_trophy = Dues::Owe(&AwardTrophy);
//   Delay(this, kFanfareSeconds, award_trophy);
#pragma once

#include "engine/core/owner.h"

namespace glamlet {

class Dues {
 public:
  // Gives the call that makes the change at its proper moment, unless it has been made by then.
  [[nodiscard]] static Action Owe(Action change);
  // Oldest first, and with whatever they come to owe in turn.
  static void SettleAll();
};

}  // namespace glamlet
