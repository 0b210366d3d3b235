/*
 * Does the arithmetic of rectangles and affine transforms, where a transform's axes are the images
 * of the unit vectors and its origin is the image of zero.
 */
#include "engine/core/geometry.h"

#include <cmath>

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

namespace glamlet {
namespace {

// The determinant is the factor by which area grows, so this is about a scale of one millionth
// both ways.
constexpr float kSmallestArea = 1e-12f;

float Determinant(const Affine& m) { return m.x_axis.x * m.y_axis.y - m.y_axis.x * m.x_axis.y; }

}  // namespace

Vec2 Direction(float degrees) {
  const float radians = glm::radians(degrees);
  return {std::cos(radians), std::sin(radians)};
}

// The max edges are outside, so a point on the edge between two adjoining rectangles is in only
// one.
bool Rect::Contains(Vec2 point) const {
  return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
}

// Rectangles that do not meet give max below min, which empty() reports: 0 to 1 and 2 to 3 give 2
// to 1.
Rect Rect::Intersection(const Rect& other) const {
  return {glm::max(min, other.min), glm::min(max, other.max)};
}

Rect Rect::Inset(const Insets& by) const {
  return {min + Vec2(by.left, by.bottom), max - Vec2(by.right, by.top)};
}

Affine Affine::From(Vec2 translation, float degrees, Vec2 scale) {
  const Vec2 right = degrees == 0 ? Vec2(1, 0) : Direction(degrees);
  return {right * scale.x, Vec2(-right.y, right.x) * scale.y, translation};
}

Affine Affine::operator*(const Affine& inner) const {
  // Axes are directions, so the translation is added to the origin alone.
  const auto turn = [this](Vec2 v) { return x_axis * v.x + y_axis * v.y; };
  return {turn(inner.x_axis), turn(inner.y_axis), turn(inner.origin) + origin};
}

bool Affine::collapsed() const { return std::abs(Determinant(*this)) < kSmallestArea; }

Affine Affine::Inverse() const {
  if (collapsed()) return {{0, 0}, {0, 0}, {0, 0}};
  const float determinant = Determinant(*this);
  const Vec2 x = Vec2(y_axis.y, -x_axis.y) / determinant;
  const Vec2 y = Vec2(-y_axis.x, x_axis.x) / determinant;
  return {x, y, -(x * origin.x + y * origin.y)};
}

Rect Affine::Bounds(const Rect& rect) const {
  const Vec2 size = rect.size();
  // A 4 by 2 rectangle turned by 90 degrees gets (0, 4) + (2, 0), which is 2 by 4.
  return Rect::Around(*this * rect.center(), glm::abs(x_axis * size.x) + glm::abs(y_axis * size.y));
}

}  // namespace glamlet
