/*
 * Lets a panel leave once: the closing animation plays, 0.4 seconds of real time pass, and Hide
 * destroys the object.
 */
#include "services/screens/built_in_panel.h"

#include "engine/motion/animator.h"

namespace glamlet {
namespace {

constexpr double kLeavingSeconds = 0.4;

}  // namespace

void BuiltInPanel::Close() {
  // The exchange sets the flag and gives its old value, so a second tap during the animation
  // starts nothing.
  if (!std::exchange(leaving_, true)) StartRoutine(Leave());
}

Routine BuiltInPanel::Leave() {
  _obj->Get<Animator>()->Play("CommonWindowClose");
  co_await RealSeconds(kLeavingSeconds);
  Hide();
}

}  // namespace glamlet
