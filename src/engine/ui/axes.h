// Names for the two axes, which also index a Vec2.
#pragma once

#include "engine/core/geometry.h"

namespace glamlet {

class Properties;

enum Axis { kHorizontal = 0, kVertical = 1 };

// A choice of either axis, both or none.
struct Axes {
  bool x = false;
  bool y = false;

  bool has(Axis axis) const { return axis == kHorizontal ? x : y; }
};

constexpr Axis Across(Axis axis) { return axis == kHorizontal ? kVertical : kHorizontal; }

// Settings that several components share. Each leaves its target alone when the key is absent.

// `direction`: horizontal or vertical.
void ReadDirection(Properties& properties, Axis& direction);
// `align`: left, center or right, and `valign`: top, middle or bottom, as fractions of a rectangle.
void ReadAlignment(Properties& properties, Vec2& alignment);
// `fit`: none, width, height or both.
void ReadFit(Properties& properties, Axes& fit);

}  // namespace glamlet
