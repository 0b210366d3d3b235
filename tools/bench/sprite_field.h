// The scene on which the engine is compared with the floor: a backdrop that fills the screen, and
// half-transparent sprites that move over it.
#pragma once

#include "engine/render/bitmap.h"

namespace glamlet {

struct SpriteField {
  static constexpr PixelSize kScreenSize{540, 960};
  static constexpr int kSpriteCount = 150;
  static constexpr float kSpritePixels = 80;

  static Bitmap BackdropPicture();
  static Bitmap SpritePicture();
  // In pixels from the screen's centre. A sprite never leaves the screen.
  static Vec2 Position(int sprite, int frame);
};

}  // namespace glamlet
