// One frame of the game, without the drawing. The window, scripted play and tests all step it.
#pragma once

namespace glamlet {

class FrameLoop {
 public:
  static constexpr int kFramesPerSecond = 60;
  static constexpr double kFrameSeconds = 1.0 / kFramesPerSecond;

  static void Step(double real_seconds = kFrameSeconds);
  // Destroys the scene and ends all work, while the statics that they use are still there.
  static void ShutDown();
};

}  // namespace glamlet
