// A picture that can be drawn. It stays compressed in memory, reaches the GPU when first drawn and
// leaves it again at a freeing pass.
#pragma once

#include <memory>
#include <string>

#include "engine/assets/asset.h"
#include "engine/render/bitmap.h"

namespace glamlet {

class Texture : public Asset, public std::enable_shared_from_this<Texture> {
 public:
  // Throws when the bytes are not a WebP picture.
  static std::shared_ptr<Texture> FromWebp(std::string webp);
  static std::shared_ptr<Texture> FromBitmap(Bitmap bitmap);

  PixelSize size() const { return size_; }
  // True when it has no alpha channel.
  bool opaque() const { return opaque_; }
  // A copy of the pixels, decoded if need be. Any thread may ask.
  Bitmap Pixels() const;
  // The pixels of a texture made from a bitmap, to be changed before it is next drawn.
  Bitmap& Edit();
  bool on_gpu() const { return gpu_name_ != 0; }

 private:
  friend class GpuTextures;

  PixelSize size_{0, 0};
  bool opaque_ = false;
  std::string webp_;
  Bitmap bitmap_;
  unsigned gpu_name_ = 0;
  bool gpu_copy_is_current_ = false;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace glamlet
