// The phone's screen and the canvas that is scaled onto it. Screen positions are pixels from the
// bottom left; canvas positions are units from the centre.
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/geometry.h"

namespace glamlet {

class Screen {
 public:
  static constexpr Vec2 kReferenceSize{1080, 1920};

  static int width() { return size_.x; }
  static int height() { return size_.y; }
  static PixelSize size() { return size_; }
  static void SetSize(PixelSize size);
  // Squatter than a 16:9 phone.
  static bool IsTabletShaped();
  // Reads "1080x1920". Nothing for any other text, or for a size that no screen has.
  static std::optional<PixelSize> ParseSize(std::string_view text);

  // The canvas scaler: 0 keeps the reference width, 1 the reference height.
  static void SetMatch(float width_or_height);
  static float PixelsPerUnit();
  static Rect Canvas();
  // Canvas units in one world unit.
  static float WorldUnit();

  static Vec2 ToCanvas(Vec2 screen_position);
  static Vec2 FromCanvas(Vec2 canvas_position);
  static Vec2 ToWorld(Vec2 screen_position) { return ToCanvas(screen_position) / WorldUnit(); }

 private:
  static inline PixelSize size_{kReferenceSize};
  static inline float match_ = 0;
};

}  // namespace glamlet
