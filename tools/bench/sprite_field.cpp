/*
 * Paints the two pictures and places the sprites by arithmetic on the arguments alone, so that
 * everyone who draws the field gets identical input.
 */
#include "bench/sprite_field.h"

#include <cmath>
#include <cstring>

#include <glm/geometric.hpp>
#include <glm/packing.hpp>
#include <glm/vec4.hpp>

#include "engine/core/color.h"

namespace glamlet {
namespace {

constexpr PixelSize kSpritePictureSize{512, 512};
constexpr Vec2 kRadiansBetweenSprites{1.7f, 2.3f};
constexpr Vec2 kRadiansPerFrame{0.021f, 0.013f};

// `color_at` is given fractions of the width and the height.
Bitmap Paint(PixelSize size, Bitmap::Format format, Color (*color_at)(Vec2)) {
  Bitmap picture(size, format);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      const auto [r, g, b, a] = color_at(Vec2(x, y) / Vec2(size));
      const uint32_t premultiplied = glm::packUnorm4x8({r * a, g * a, b * a, a});
      // `format` doubles as the number of bytes per pixel; for kRgb the last byte, alpha, is left
      // out.
      std::memcpy(picture.pixel(x, y), &premultiplied, format);
    }
  }
  return picture;
}

}  // namespace

Bitmap SpriteField::BackdropPicture() {
  return Paint(kScreenSize, Bitmap::kRgb, [](Vec2 at) { return Color{at.x, 0.3f, at.y}; });
}

Bitmap SpriteField::SpritePicture() {
  return Paint(kSpritePictureSize, Bitmap::kRgba, [](Vec2 at) {
    // Alpha falls from 1 in the centre to about 0.29 in the corners.
    return Color{1, at.y, at.x, 1 - glm::distance(at, Vec2(0.5f))};
  });
}

Vec2 SpriteField::Position(int sprite, int frame) {
  const Vec2 phase = kRadiansBetweenSprites * Vec2(sprite) + kRadiansPerFrame * Vec2(frame);
  // x stays within (540 - 80) / 2 = 230 of the centre, so a sprite's edge reaches 270 at most, the
  // edge of the screen.
  return Vec2(std::sin(phase.x), std::cos(phase.y)) * (Vec2(kScreenSize) - kSpritePixels) / 2.f;
}

}  // namespace glamlet
