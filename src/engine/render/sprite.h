// A texture together with the size at which it is meant to be shown.
#pragma once

#include "engine/render/texture.h"

namespace glamlet {

struct Sprite : Asset {
  // The whole texture, one canvas unit to the pixel.
  explicit Sprite(TexturePtr whole) : texture(std::move(whole)), size(texture->size()) {}
  Sprite(TexturePtr whole, Vec2 native_size, Insets borders)
      : texture(std::move(whole)), size(native_size), slice(borders) {}

  TexturePtr texture;
  Vec2 size;     // Canvas units.
  Insets slice;  // The borders that keep their size when the sprite is stretched.
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace glamlet
