// Baked pictures without a bundle.
#pragma once

#include <string>
#include <vector>

#include "engine/render/texture.h"

namespace glamlet {

// Annexes that are read from memory.
inline Annexes AsAnnexes(const std::vector<std::string>& contents) {
  Annexes annexes;
  for (const std::string& bytes : contents) annexes.push_back([bytes] { return bytes; });
  return annexes;
}

inline TexturePtr AsTexture(const PackedPicture& picture) {
  return Texture::FromPacked(picture.header, AsAnnexes(picture.levels));
}

inline PackedPicture OneClearPixel() { return PackedPicture(Bitmap({1, 1}, Bitmap::kRgba)); }

}  // namespace glamlet
