/*
 * Checks the measurements of a picture and brings them into the form that rendering takes: a crop
 * becomes two corners, and a size times its density becomes whole pixels.
 */
#include "bake/drawing/measures.h"

#include <cmath>

#include "bake/core/yaml.h"

namespace glamlet {

Rect ReadCrop(const Yaml& crop) {
  const auto box = crop.As<std::vector<float>>();
  if (box.size() != 4 || box[2] <= 0 || box[3] <= 0) {
    throw ContentError(crop.place, "expected [x, y, width, height]");
  }
  // [10, 20, 30, 40] becomes the corners (10, 20) and (40, 60).
  return {{box[0], box[1]}, {box[0] + box[2], box[1] + box[3]}};
}

PixelSize PixelsFor(Vec2 size, float density) {
  const PixelSize pixels(std::lround(size.x * density), std::lround(size.y * density));
  if (std::min(pixels.x, pixels.y) < 1 || std::max(pixels.x, pixels.y) > kLargestSide) {
    throw Error("{}x{} pixels: a side must have 1 to {}", pixels.x, pixels.y, kLargestSide);
  }
  return pixels;
}

}  // namespace glamlet
