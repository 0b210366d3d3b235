/*
 * Lays children out by index, row after row from the block's top left corner, once the column
 * count is known from the setting or the width.
 */
#include "engine/ui/grid_layout.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/scene/properties.h"

namespace glamlet {
namespace {

// Columns that fill the width exactly must not be lost to rounding.
constexpr float kTolerance = 0.05f;

}  // namespace

void GridLayout::Configure(Properties& properties) {
  Layout::Configure(properties);
  properties.Read("cell", cell_);
  properties.Read("columns", columns_);
  // ColumnCount divides by this sum.
  if (cell_.x + spacing_.x <= 0) Properties::Refuse("cell", "needs a width");
}

void GridLayout::Arrange(std::span<Object* const> children) {
  const int count = static_cast<int>(children.size());
  const int columns = ColumnCount();
  // Rounds up: 10 children in 4 columns need 3 rows.
  const int rows = (count + columns - 1) / columns;
  const Vec2 pitch = cell_ + spacing_;
  // The last cell has no gap after it. Without children the height would be minus the spacing,
  // hence the 0.
  const Rect block = MakeRoom(glm::max(pitch * Vec2(columns, rows) - spacing_, 0.f));
  const Rect fitted = object().rect();
  for (int i = 0; i < count; ++i) {
    children[i]->SetSize(cell_);
    Place(*children[i], block.At({0, 1}) + pitch * Vec2(i % columns, -(i / columns)), fitted);
  }
}

int GridLayout::ColumnCount() const {
  if (columns_ > 0) return columns_;
  // The last column needs no gap: 500 wide holds two cells of 240 with a spacing of 20, as 520 /
  // 260 = 2.
  const float width = Room().size().x + spacing_.x + kTolerance;
  return std::max(static_cast<int>(width / (cell_.x + spacing_.x)), 1);
}

}  // namespace glamlet
