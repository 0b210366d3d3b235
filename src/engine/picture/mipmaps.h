// A picture's levels. Level 0 is the picture itself, and each further one is half as wide and high
// as the last, for when the picture is shown that much smaller.
#pragma once

#include "engine/render/bitmap.h"

namespace glamlet {

int LevelCount(PixelSize size);
PixelSize LevelSize(PixelSize size, int level);
// The next level of `pixels`.
Bitmap Halved(const Bitmap& pixels);

}  // namespace glamlet
