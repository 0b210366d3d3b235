// Lines the children up, each at its own size, from left to right or from the top down. They are
// centred unless the alignment says otherwise.
//
//   row:                     the settings of a Layout, and
//     direction: horizontal  or vertical
#pragma once

#include "engine/ui/layout.h"

namespace glamlet {

class RowLayout : public Copyable<RowLayout, Layout> {
 public:
  void Configure(Properties& properties) override;

 private:
  void Arrange(std::span<Object* const> children) override;

  Axis direction_ = kHorizontal;
};

}  // namespace glamlet
