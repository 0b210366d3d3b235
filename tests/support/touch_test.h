// Base of tests that use a finger. Points are on the canvas, and each gesture steps its frames.
#pragma once

#include "engine/scene/screen.h"
#include "engine/ui/input.h"
#include "support/scene_test.h"

namespace glamlet {

class TouchTest : public SceneTest {
 protected:
  static void Press(Vec2 point) {
    Input::Press(Screen::FromCanvas(point));
    Step();
  }
  static void Release(Vec2 point) {
    Input::Release(Screen::FromCanvas(point));
    Step();
  }
  // Both ends are reported before the same frame.
  static void Tap(Vec2 point) {
    Input::Press(Screen::FromCanvas(point));
    Release(point);
  }
  // Leaves the finger down.
  static void Drag(Vec2 from, Vec2 to, int frames = 10) {
    Press(from);
    for (int frame = 1; frame <= frames; ++frame) {
      Input::Move(Screen::FromCanvas(Lerp(from, to, static_cast<float>(frame) / frames)));
      Step();
    }
  }
};

}  // namespace glamlet
