// A picture that can be drawn. A baked one holds no pixels: the level that suits the size at which
// it is shown goes from its bundle to the GPU when it is first drawn.
#pragma once

#include <memory>

#include "engine/assets/annex.h"
#include "engine/assets/asset.h"
#include "engine/picture/packed_picture.h"

namespace glamlet {

class Texture : public Asset, public std::enable_shared_from_this<Texture> {
 public:
  // Throws when the levels do not suit the header.
  static std::shared_ptr<Texture> FromPacked(const PackedPicture::Header& header, Annexes levels);
  static std::shared_ptr<Texture> FromBitmap(Bitmap bitmap);

  PixelSize size() const { return size_; }
  // True when nothing shows through it.
  bool opaque() const { return opaque_; }
  // The level to draw when that many of level 0's pixels fall on one pixel of the screen.
  int LevelFor(float texels_per_pixel) const;
  // A copy of the pixels, read and unpacked if need be. Any thread may ask.
  Bitmap Pixels(int level = 0) const;
  // The pixels that a texture made from a bitmap holds for that level, to be read without a copy
  // on any thread while nobody edits them; null for any other level, and for a baked texture.
  const Bitmap* HeldPixels(int level) const {
    return packed_levels_.empty() && level == 0 ? &bitmap_ : nullptr;
  }
  // The pixels of a texture made from a bitmap, to be changed before it is next drawn.
  Bitmap& Edit();
  // Changes with every edit.
  int revision() const { return revision_; }

 private:
  PixelSize size_{0, 0};
  bool opaque_ = false;
  int level_count_ = 1;
  int revision_ = 0;
  Annexes packed_levels_;
  Bitmap bitmap_;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace glamlet
