// The baked form of a picture: each level compressed by itself, so that only the one that is shown
// need be read. Zstandard keeps our flat colours and gradients about as small as the lossless
// picture formats do, and unpacks them quickly enough to do it within a frame.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/bitmap.h"

namespace glamlet {

struct PackedPicture {
  struct Header {
    PixelSize size;
    uint32_t opaque;
  };

  // `pixels` is kRgba.
  explicit PackedPicture(const Bitmap& pixels);
  // Gives kRgba. Throws when `level` is not a packed level of that size.
  static Bitmap Unpack(std::string_view level, PixelSize size);

  Header header;
  std::vector<std::string> levels;
};

}  // namespace glamlet
