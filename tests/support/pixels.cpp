#include "support/pixels.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "engine/core/error.h"
#include "engine/scene/screen.h"

namespace glamlet {
namespace {

constexpr float kTolerance = 3.f / 255;

// `pixel` counts from the bottom left.
Color PixelColor(const Bitmap& shot, PixelSize pixel) {
  const uint8_t* bytes = shot.pixel(pixel.x, shot.size.y - 1 - pixel.y);
  return Color::FromBytes(bytes[0], bytes[1], bytes[2]);
}

bool AreAlike(Color a, Color b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) <= kTolerance;
}

MATCHER_P(LooksLike, wanted, "") { return AreAlike(arg, wanted); }

}  // namespace

Color ColorAt(const Bitmap& shot, Vec2 canvas_point) {
  const Vec2 pixel = Screen::FromCanvas(canvas_point);
  if (!Rect{.max = shot.size}.Contains(pixel)) throw Error("The point is not in the picture");
  return PixelColor(shot, pixel);
}

testing::Matcher<Color> IsColor(std::string_view text) {
  return LooksLike(Color::Parse(text).value());
}

PixelRect BoundsOf(const Bitmap& shot, std::string_view color) {
  const Color wanted = Color::Parse(color).value();
  PixelSize min = shot.size, max{0, 0};
  for (PixelSize pixel{0, 0}; pixel.y < shot.size.y; ++pixel.y) {
    for (pixel.x = 0; pixel.x < shot.size.x; ++pixel.x) {
      if (!AreAlike(PixelColor(shot, pixel), wanted)) continue;
      min = glm::min(min, pixel);
      max = glm::max(max, pixel + 1);
    }
  }
  return max.x == 0 ? PixelRect{} : PixelRect{min, max - min};
}

void PrintTo(Color color, std::ostream* out) {
  const auto byte = [](float channel) { return std::lround(channel * 255); };
  *out << fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b),
                      byte(color.a));
}

void PrintTo(const PixelRect& rect, std::ostream* out) {
  *out << fmt::format("{}x{} at ({}, {})", rect.size.x, rect.size.y, rect.min.x, rect.min.y);
}

}  // namespace glamlet
