// Gives the children one size and sets them in rows. The columns are centred and start at the top,
// unless the alignment says otherwise.
//
//   grid:                    the settings of a Layout, and
//     cell: [240, 200]
//     columns: 4             without it, as many as fit
#pragma once

#include "engine/ui/layout.h"

namespace glamlet {

class GridLayout : public Copyable<GridLayout, Layout> {
 public:
  GridLayout() { alignment_.y = 1; }

  void Configure(Properties& properties) override;

 private:
  void Arrange(std::span<Object* const> children) override;
  int ColumnCount() const;

  Vec2 cell_{100, 100};
  int columns_ = 0;
};

}  // namespace glamlet
