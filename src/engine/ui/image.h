// Shows a sprite, or a plain colour, in its object's rectangle. A sprite with borders is drawn in
// nine slices. An object that has no size takes the sprite's.
//
//   image:
//     sprite: common/card    without one, the image is solid colour
//     solid: false           show nothing instead, until code sets a sprite
//     color: "#f2568f"
//     material: ...          an image has its own copy of a hole material
//     additive: true         adds light
//     fill: 0.5              how much of it shows, from 0 to 1
//     fill_from: left        left, right, top or bottom
//     keep_aspect: fit       fit inside the rectangle, or cover it and be cropped
//     flip: horizontal       horizontal, vertical or both
#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/axes.h"
#include "engine/ui/graphic.h"

namespace glamlet {

class Image : public Copyable<Image, Graphic> {
 public:
  const SpritePtr& sprite() const { return sprite_; }
  // Neither a sprite nor a plain colour.
  bool blank() const { return !sprite_ && !solid_; }
  // With null, the image shows nothing.
  void SetSprite(SpritePtr sprite);
  // Gives the object the size of the sprite, if there is one.
  void SetNativeSize();

  float fill() const { return fill_; }
  void SetFill(float amount);

  void Configure(Properties& properties) override;
  void Draw(DrawList& list, const View& view) override;
  void ListTextures(std::vector<const Texture*>& textures) const override;

 private:
  enum class Side { kLeft, kRight, kTop, kBottom };
  enum class Aspect { kStretch, kFit, kCover };

  void OnCreate() override;
  void SizeObjectIfUnsized();
  Rect PictureRect(const Rect& box) const;
  // The part of `rect` that lies within `amount` of the side that the fill starts from.
  Rect FilledPart(Rect rect, float amount) const;
  void DrawSlices(DrawList& list, const View& view, Rect picture, const Rect& shown) const;

  SpritePtr sprite_;
  bool solid_ = true;
  Blend blend_ = Blend::kNormal;
  float fill_ = 1;
  Side fill_from_ = Side::kLeft;
  Aspect aspect_ = Aspect::kStretch;
  Axes flip_;
};

}  // namespace glamlet
