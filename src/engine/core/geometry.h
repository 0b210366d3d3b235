// Points, rectangles and 2D transforms. Unless a comment says otherwise, y points up.
#pragma once

#include <glm/vec2.hpp>

namespace glamlet {

using Vec2 = glm::vec2;
using PixelSize = glm::ivec2;

// An amount of 1 gives exactly `to`, with no rounding error.
template <class T>
T Lerp(const T& from, const T& to, float amount) {
  return amount == 1 ? to : from + (to - from) * amount;
}

// The unit vector turned `degrees` counter-clockwise from the x axis.
Vec2 Direction(float degrees);

struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;
};

struct Rect {
  Vec2 min{0, 0};
  Vec2 max{0, 0};

  static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }

  Vec2 size() const { return max - min; }
  Vec2 center() const { return (min + max) / 2.f; }
  bool empty() const { return max.x <= min.x || max.y <= min.y; }
  // The point at the given fractions of the width and the height.
  Vec2 At(Vec2 fractions) const { return min + size() * fractions; }
  bool Contains(Vec2 point) const;
  Rect Intersection(const Rect& other) const;
  Rect Inset(const Insets& by) const;
  bool operator==(const Rect&) const = default;
};

struct PixelRect {
  PixelSize min{0, 0};
  PixelSize size{0, 0};

  bool operator==(const PixelRect&) const = default;
};

// Maps points from one space to another: scale, then rotation, then translation.
struct Affine {
  Vec2 x_axis{1, 0};
  Vec2 y_axis{0, 1};
  Vec2 origin{0, 0};

  static Affine From(Vec2 translation, float degrees, Vec2 scale);

  Vec2 operator*(Vec2 point) const { return x_axis * point.x + y_axis * point.y + origin; }
  // The transform that applies `inner` first and this one after it.
  Affine operator*(const Affine& inner) const;
  // True when the transform flattens everything, as a scale of zero does.
  bool collapsed() const;
  // The way back. A collapsed transform has none and maps every point to zero.
  Affine Inverse() const;
  // The upright rectangle around the transformed `rect`.
  Rect Bounds(const Rect& rect) const;
};

}  // namespace glamlet
