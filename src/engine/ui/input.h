// Single touch, the mouse wheel and the keyboard. The window or a script reports what happens, and
// the next frame delivers it. Positions are screen pixels from the bottom left.
#pragma once

#include <string>

#include "engine/ui/touch_target.h"

namespace glamlet {

class Input {
 public:
  // A press while another is held is ignored.
  static void Press(Vec2 position);
  static void Move(Vec2 position);
  static void Release(Vec2 position);
  // Ends the press with no tap, as when the game loses focus.
  static void Cancel();
  static void Wheel(Vec2 position, float notches);
  static void Type(std::string utf8);
  static void Key(EditKey key);

  static Vec2 pointer();
  static bool went_down_this_frame();
  // The target that a touch there would land on.
  static Ref<TouchTarget> TargetAt(Vec2 position);

  // The holder keeps the keyboard until it stops running or a press lands elsewhere.
  static void GiveKeyboardTo(Ref<TouchTarget> target);
  static Ref<TouchTarget> keyboard_holder();

  // Only the frame loop calls this.
  static void Deliver();
};

}  // namespace glamlet
