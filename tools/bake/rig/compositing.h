// Small operations on premultiplied kRgba bitmaps.
#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/render/bitmap.h"

namespace glamlet {

// Lays a premultiplied colour over one pixel.
void BlendPixel(uint8_t* pixel, Color over);
// These take bitmaps of one size.
void LayOver(Bitmap& under, const Bitmap& over, Color tint = kWhite);
void KeepWithin(Bitmap& pixels, const Bitmap& mask);

void RoundCorners(Bitmap& pixels, float radius);
void MirrorPixels(Bitmap& pixels);
// The part of `area` that the pixels which are not clear cover, when the bitmap shows all of it.
std::optional<Rect> InkBounds(const Bitmap& pixels, const Rect& area);

inline Color ColorOf(const uint8_t* pixel) {
  return Color::FromBytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

}  // namespace glamlet
