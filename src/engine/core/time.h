// The frame clocks, in seconds since start. Real time always runs. Game time follows the time
// scale and stands still while the game is unfocused.
#pragma once

#include <cstdint>

namespace glamlet {

class Time {
 public:
  // A wait counts as over this much early, so that 60 steps of 1/60 s make one second.
  static constexpr double kTolerance = 1e-4;

  static double game() { return game_; }
  static double real() { return real_; }
  static float delta() { return delta_; }
  static float real_delta() { return real_delta_; }
  static int64_t frame() { return frame_; }

  static float scale() { return scale_; }
  static void SetScale(float scale) { scale_ = scale; }

  // Begins a frame. Only the frame loop calls this.
  static void Advance(double real_seconds, bool game_runs);

 private:
  static inline double game_ = 0, real_ = 0;
  static inline float delta_ = 0, real_delta_ = 0, scale_ = 1;
  static inline int64_t frame_ = 0;
};

}  // namespace glamlet
