// Where an object sits in its parent's rectangle, and how large it is.
#pragma once

#include "engine/core/geometry.h"

namespace glamlet {

struct Placement {
  // Fractions of the parent's rectangle. Anchors that lie apart stretch the object between them.
  Vec2 anchor_min{0.5f, 0.5f};
  Vec2 anchor_max{0.5f, 0.5f};
  // The object's own origin, as fractions of its rectangle.
  Vec2 pivot{0.5f, 0.5f};
  Vec2 position{0, 0};    // Of the pivot, from the anchors.
  Vec2 extra_size{0, 0};  // Added to the span of the anchors.
  Vec2 scale{1, 1};
  float rotation = 0;  // Degrees, counter-clockwise.

  // Animation on top of the above, so that it never fights with code or a layout.
  Vec2 shift{0, 0};
  float press_scale = 1;

  Vec2 AnchorPoint(const Rect& parent) const {
    return parent.At(anchor_min + (anchor_max - anchor_min) * pivot);
  }
  Rect LocalRect(const Rect& parent) const {
    const Vec2 size = parent.size() * (anchor_max - anchor_min) + extra_size;
    return {-size * pivot, size * (1.f - pivot)};
  }
  Affine ToParent(const Rect& parent) const {
    return Affine::From(AnchorPoint(parent) + position + shift, rotation, scale * press_scale);
  }
};

}  // namespace glamlet
