/*
 * Draws a sprite or a plain colour as quads. Draw works out two rectangles: the picture, which the
 * whole sprite would cover, and the shown part, which the box and the fill leave of it. A sprite
 * is then split into three bands on each axis, and each of the nine cells is cut to the shown
 * part, with its texture fractions cut in step. Setting a sprite may also size the object.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <array>

#include "engine/scene/properties.h"

namespace glamlet {
namespace {

// A stretch of the picture along one axis, and the fractions of the sprite at its two ends.
struct Band {
  float from, to;
  float sprite_from, sprite_to;

  bool empty() const { return to <= from; }
  // The sprite fractions follow the cut: a band from 0 to 100 with fractions 0 to 0.5, cut to 50
  // to 200, becomes 50 to 100 with 0.25 to 0.5. A band outside the range comes out empty.
  // Returning an empty band early avoids dividing by a zero length.
  Band CutTo(float low, float high) const {
    if (empty()) return *this;
    const auto sprite_at = [this](float place) {
      return Lerp(sprite_from, sprite_to, (place - from) / (to - from));
    };
    const float new_from = std::max(from, low);
    const float new_to = std::min(to, high);
    return {new_from, new_to, sprite_at(new_from), sprite_at(new_to)};
  }
};

Vec2 BorderSize(const Insets& slice) {
  return {slice.left + slice.right, slice.top + slice.bottom};
}

// Borders too large for the box shrink alike on both axes, so that corners stay round.
float BorderScale(const Insets& slice, Vec2 box) {
  // Borders of 60 in a box 30 wide give 0.5 for both axes.
  const Vec2 borders = BorderSize(slice);
  float scale = 1;
  for (const Axis axis : {kHorizontal, kVertical}) {
    if (borders[axis] > box[axis]) scale = std::min(scale, box[axis] / borders[axis]);
  }
  return scale;
}

// The two borders and the middle, from left to right or from bottom to top.
std::array<Band, 3> SliceAxis(const Sprite& sprite, const Rect& picture, Axis axis,
                              float border_scale, bool flip) {
  float low = axis == kHorizontal ? sprite.slice.left : sprite.slice.bottom;
  float high = axis == kHorizontal ? sprite.slice.right : sprite.slice.top;
  // Flipping swaps the border widths and then mirrors the fractions. With borders 10 and 30 on a
  // sprite of 100, the first band is 30 wide and runs from 1 to 0.7.
  if (flip) std::swap(low, high);
  const std::array places{picture.min[axis], picture.min[axis] + low * border_scale,
                          picture.max[axis] - high * border_scale, picture.max[axis]};
  std::array fractions{0.f, low / sprite.size[axis], 1 - high / sprite.size[axis], 1.f};
  if (flip) {
    for (float& fraction : fractions) fraction = 1 - fraction;
  }
  std::array<Band, 3> bands;
  for (size_t i = 0; i < bands.size(); ++i) {
    bands[i] = {places[i], places[i + 1], fractions[i], fractions[i + 1]};
  }
  return bands;
}

}  // namespace

void Image::SetSprite(SpritePtr sprite) {
  sprite_ = std::move(sprite);
  solid_ = false;
  SizeObjectIfUnsized();
}

void Image::SetNativeSize() {
  if (sprite_) object().SetSize(sprite_->size);
}

// Anything not above 0, NaN included, becomes 0.
void Image::SetFill(float amount) { fill_ = amount > 0 ? std::min(amount, 1.f) : 0; }

void Image::Configure(Properties& properties) {
  Graphic::Configure(properties);
  // Solid by default only without a sprite; an explicit setting, read next, wins over this.
  solid_ = !properties.ReadAsset("sprite", sprite_);
  properties.Read("solid", solid_);
  if (bool additive = false; properties.Read("additive", additive) && additive) {
    blend_ = Blend::kAdditive;
  }
  if (float fill = 1; properties.Read("fill", fill)) SetFill(fill);
  properties.ReadChoice<Side>("fill_from", fill_from_,
                              {{"left", Side::kLeft},
                               {"right", Side::kRight},
                               {"top", Side::kTop},
                               {"bottom", Side::kBottom}});
  properties.ReadChoice<Aspect>(
      "keep_aspect", aspect_,
      {{"none", Aspect::kStretch}, {"fit", Aspect::kFit}, {"cover", Aspect::kCover}});
  properties.ReadChoice<Axes>(
      "flip", flip_,
      {{"horizontal", {.x = true}}, {"vertical", {.y = true}}, {"both", {true, true}}});
}

void Image::Draw(DrawList& list, const View& view) {
  if ((!sprite_ && !solid_) || color().a <= 0 || view.rect.empty()) return;
  const Rect picture = PictureRect(view.rect);
  // Cropped to the box first, so the fill counts only what a covering picture leaves visible.
  const Rect shown = FilledPart(picture.Intersection(view.rect), fill_);
  // The cells of a long list lie mostly outside its viewport: leave them before slicing.
  if (view.to_canvas.Bounds(shown).Intersection(view.clip).empty()) return;
  if (sprite_) return DrawSlices(list, view, picture, shown);
  list.AddQuad(BrushFor(nullptr, view), view.to_canvas, shown, kWholeTexture,
               PackColor(TintIn(view), blend_));
}

void Image::ListTextures(std::vector<const Texture*>& textures) const {
  if (sprite_) textures.push_back(sprite_->texture.get());
}

void Image::OnCreate() {
  // The copy keeps changes to this hole from other holders of the material.
  if (material() && material()->shader == Shader::kHole) {
    SetMaterial(std::make_shared<Material>(*material()));
  }
  SizeObjectIfUnsized();
}

void Image::SizeObjectIfUnsized() {
  const Placement& placement = object().placement();
  // With the anchors apart, an extra_size of zero does not mean unsized.
  const bool stretched = placement.anchor_min != placement.anchor_max;
  if (!stretched && placement.extra_size == Vec2(0)) SetNativeSize();
}

Rect Image::PictureRect(const Rect& box) const {
  if (!sprite_ || aspect_ == Aspect::kStretch) return box;
  const Vec2 ratio = box.size() / sprite_->size;
  const auto [smaller, larger] = std::minmax(ratio.x, ratio.y);
  // A sprite of 100 by 100 in a box of 200 by 100 has ratios 2 and 1: fit draws it 100 by 100,
  // cover 200 by 200.
  return Rect::Around(box.center(), sprite_->size * (aspect_ == Aspect::kFit ? smaller : larger));
}

Rect Image::FilledPart(Rect rect, float amount) const {
  const Vec2 hidden = rect.size() * (1 - amount);
  switch (fill_from_) {
    case Side::kLeft:
      return rect.Inset({.right = hidden.x});
    case Side::kRight:
      return rect.Inset({.left = hidden.x});
    case Side::kTop:
      return rect.Inset({.bottom = hidden.y});
    case Side::kBottom:
      return rect.Inset({.top = hidden.y});
  }
  return rect;
}

void Image::DrawSlices(DrawList& list, const View& view, Rect picture, const Rect& shown) const {
  const float border_scale = BorderScale(sprite_->slice, picture.size());

  // A sliced bar keeps its far end as it empties, and is cut only when its two ends meet.
  const Axis along =
      fill_from_ == Side::kLeft || fill_from_ == Side::kRight ? kHorizontal : kVertical;
  if (const float ends = BorderSize(sprite_->slice)[along] * border_scale; ends > 0) {
    // The picture itself is shortened. At 200 wide with ends of 20 each, a fill of 0.5 gives 100,
    // with only the middle squeezed; a fill of 0.1 stops at 40, and the shown part cuts it to 20.
    picture = FilledPart(picture, std::max(fill_, ends / picture.size()[along]));
  }

  const Brush brush = BrushFor(sprite_->texture.get(), view);
  const uint32_t tint = PackColor(TintIn(view), blend_);
  const auto columns = SliceAxis(*sprite_, picture, kHorizontal, border_scale, flip_.x);
  for (const Band& row : SliceAxis(*sprite_, picture, kVertical, border_scale, flip_.y)) {
    const Band y = row.CutTo(shown.min.y, shown.max.y);
    if (y.empty()) continue;
    for (const Band& column : columns) {
      const Band x = column.CutTo(shown.min.x, shown.max.x);
      if (x.empty()) continue;
      // Bands count from the bottom, texture rows from the top, so 0 to 0.25 becomes 0.75 to 1.
      // Flipped fractions fall, which mirrors the quad.
      list.AddQuad(brush, view.to_canvas, {{x.from, y.from}, {x.to, y.to}},
                   {{x.sprite_from, 1 - y.sprite_to}, {x.sprite_to, 1 - y.sprite_from}}, tint);
    }
  }
}

}  // namespace glamlet
