// The plain colour that fills the window before the first frame, for a moment or until stopped.
#pragma once

#include <atomic>

#include "engine/core/color.h"

namespace glamlet {

class Splash {
 public:
  static constexpr Color kColor = Color::FromBytes(0x5b, 0x3a, 0x72);
  static constexpr double kSeconds = 1;

  // Ends it at once, or keeps it from showing. Any thread may call this.
  static void Stop() { stopped_ = true; }
  static bool stopped() { return stopped_; }

 private:
  static inline std::atomic<bool> stopped_ = false;
};

}  // namespace glamlet
