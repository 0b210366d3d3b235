// Compresses rendered pixels for a bundle.
#pragma once

#include <string>

#include "bake/core/bake.h"
#include "engine/render/bitmap.h"

namespace glamlet {

// `pixels` is kRgba.
std::string EncodeWebp(const Bitmap& pixels);

// A picture that loads as a Texture or a Sprite.
BakedAsset PictureAsset(std::string path, const Bitmap& pixels, const PictureHeader& header);

}  // namespace glamlet
