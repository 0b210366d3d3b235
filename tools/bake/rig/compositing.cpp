/*
 * Arithmetic on premultiplied pixels. Bytes become floats through ColorOf, are combined there, and
 * go back through Store, which rounds them. BlendPixel is the step that LayOver repeats for pixels
 * with ink, and RoundCorners is KeepWithin with a drawn square as its mask.
 */
#include "bake/rig/compositing.h"

#include <algorithm>

#include <glm/common.hpp>

#include "bake/drawing/svg.h"

namespace glamlet {
namespace {

constexpr int kAlpha = 3;

// Rounds to the nearest byte: 0.5 gives 128. Only the top is clamped, so no channel may be
// negative.
void Store(uint8_t* pixel, Color color) {
  for (const float channel : {color.r, color.g, color.b, color.a}) {
    *pixel++ = static_cast<uint8_t>(std::min(channel, 1.f) * 255 + 0.5f);
  }
}

}  // namespace

void BlendPixel(uint8_t* pixel, Color over) { Store(pixel, over + ColorOf(pixel) * (1 - over.a)); }

void LayOver(Bitmap& under, const Bitmap& over, Color tint) {
  for (size_t i = 0; i < under.bytes.size(); i += Bitmap::kRgba) {
    if (over.bytes[i + kAlpha] > 0) BlendPixel(&under.bytes[i], ColorOf(&over.bytes[i]) * tint);
  }
}

void KeepWithin(Bitmap& pixels, const Bitmap& mask) {
  for (size_t i = 0; i < pixels.bytes.size(); i += Bitmap::kRgba) {
    // The colour channels shrink along with alpha, which keeps the pixel premultiplied.
    Store(&pixels.bytes[i], ColorOf(&pixels.bytes[i]) * ColorOf(&mask.bytes[i]).a);
  }
}

void RoundCorners(Bitmap& pixels, float radius) {
  const Svg square(
      "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 1 1'><path d='M0,0H1V1H0'/></svg>");
  KeepWithin(pixels, square.Render(square.view_box(), pixels.size, {}, radius));
}

void MirrorPixels(Bitmap& pixels) {
  for (int y = 0; y < pixels.size.y; ++y) {
    for (int left = 0, right = pixels.size.x - 1; left < right; ++left, --right) {
      std::swap_ranges(pixels.pixel(left, y), pixels.pixel(left + 1, y), pixels.pixel(right, y));
    }
  }
}

std::optional<Rect> InkBounds(const Bitmap& pixels, const Rect& area) {
  PixelSize first = pixels.size, end{0, 0};
  for (int y = 0; y < pixels.size.y; ++y) {
    for (int x = 0; x < pixels.size.x; ++x) {
      if (pixels.pixel(x, y)[kAlpha] == 0) continue;
      first = glm::min(first, {x, y});
      // `end` is one past the last inked pixel: ink in pixel (1, 2) alone of a 4 by 4 bitmap
      // covers 0.25 to 0.5 across and 0.5 to 0.75 down.
      end = glm::max(end, {x + 1, y + 1});
    }
  }
  if (end.x == 0) return std::nullopt;
  const Vec2 size(pixels.size);
  return Rect{area.At(Vec2(first) / size), area.At(Vec2(end) / size)};
}

}  // namespace glamlet
