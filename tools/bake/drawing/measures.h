// The measurements that every kind of picture is given.
#pragma once

#include "engine/core/geometry.h"

namespace glamlet {

struct Yaml;

// What every OpenGL ES 3 device of our time can hold.
inline constexpr int kLargestSide = 4096;

// Reads [x, y, width, height]. Throws ContentError.
Rect ReadCrop(const Yaml& crop);

// Throws when a side would have no pixels, or too many.
PixelSize PixelsFor(Vec2 size, float density);

}  // namespace glamlet
