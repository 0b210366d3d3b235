// Packs rendered pixels for a bundle.
#pragma once

#include <string>

#include "bake/core/bake.h"
#include "engine/render/bitmap.h"

namespace glamlet {

// A picture that loads as a Texture or a Sprite. `pixels` is kRgba.
BakedAsset PictureAsset(std::string path, const Bitmap& pixels, const PictureHeader& header);

}  // namespace glamlet
