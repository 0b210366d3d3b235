#include "engine/render/texture.h"

#include "engine/core/error.h"
#include "engine/picture/mipmaps.h"

namespace glamlet {
namespace {

// A level that is stretched further than this looks blurred, so the next larger one is shrunk.
constexpr float kMostStretch = 1.15f;

}  // namespace

TexturePtr Texture::FromPacked(const PackedPicture::Header& header, Annexes levels) {
  if (levels.empty() || std::ssize(levels) != LevelCount(header.size)) {
    throw Error("the picture lacks some of its levels");
  }
  auto texture = std::make_shared<Texture>();
  texture->size_ = header.size;
  texture->opaque_ = header.opaque;
  texture->level_count_ = levels.size();
  texture->packed_levels_ = std::move(levels);
  return texture;
}

TexturePtr Texture::FromBitmap(Bitmap bitmap) {
  auto texture = std::make_shared<Texture>();
  texture->size_ = bitmap.size;
  texture->opaque_ = bitmap.format == Bitmap::kRgb;
  // Glyphs are made at the size they are shown, and halving would smear neighbours together.
  if (bitmap.format != Bitmap::kCoverage) texture->level_count_ = LevelCount(bitmap.size);
  texture->bitmap_ = std::move(bitmap);
  return texture;
}

int Texture::LevelFor(float texels_per_pixel) const {
  int level = 0;
  while (level + 1 < level_count_ && (2 << level) <= texels_per_pixel * kMostStretch) ++level;
  return level;
}

Bitmap Texture::Pixels(int level) const try {
  if (!packed_levels_.empty()) {
    return PackedPicture::Unpack(packed_levels_.at(level)(), LevelSize(size_, level));
  }
  if (level == 0) return bitmap_;
  return level == 1 ? Halved(bitmap_) : Halved(Pixels(level - 1));
} catch (const Error& error) {
  throw Error("Cannot show the picture '{}': {}", path(), error.what());
}

Bitmap& Texture::Edit() {
  ++revision_;
  return bitmap_;
}

}  // namespace glamlet
