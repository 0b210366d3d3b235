/*
 * Arranges children in two passes: the first adds up their sizes for MakeRoom, the second places
 * them. Sizes are taken again in between, as fitting may change the rectangle they depend on.
 */
#include "engine/ui/row_layout.h"

#include <algorithm>

namespace glamlet {

void RowLayout::Configure(Properties& properties) {
  Layout::Configure(properties);
  ReadDirection(properties, direction_);
}

void RowLayout::Arrange(std::span<Object* const> children) {
  const Axis across = Across(direction_);
  const float gap = spacing_[direction_];
  const Rect unfitted = object().rect();
  Vec2 total{0, 0};
  for (const Object* child : children) {
    const Vec2 size = SizeOf(*child, unfitted);
    // Sizes 100 and 50 with a gap of 20 make 170.
    total[direction_] += size[direction_] + (child == children.front() ? 0 : gap);
    total[across] = std::max(total[across], size[across]);
  }

  const Rect block = MakeRoom(total);
  const Rect fitted = object().rect();
  float taken = 0;
  for (Object* child : children) {
    const Vec2 size = SizeOf(*child, fitted);
    Vec2 top_left = block.min + (total - size) * alignment_ + Vec2(0, size.y);
    // Replaces the aligned value along the direction; y points up, so a column counts down from
    // the top.
    top_left[direction_] = direction_ == kHorizontal ? block.min.x + taken : block.max.y - taken;
    Place(*child, top_left, fitted);
    taken += size[direction_] + gap;
  }
}

}  // namespace glamlet
