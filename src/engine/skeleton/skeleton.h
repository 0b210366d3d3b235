// A live skeleton: shared data, and slots of its own that can be dressed and tinted.
#pragma once

#include <string_view>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/skeleton/slot.h"

namespace glamlet {

class Skeleton {
 public:
  explicit Skeleton(SkeletonDataPtr data);

  const SkeletonDataPtr& data() const { return data_; }

  // Back to front, as in the data. A slot stays where it is for as long as the skeleton lives.
  std::span<Slot> slots() { return slots_; }
  std::span<const Slot> slots() const { return slots_; }
  // Null when there is none of that name.
  Slot* FindSlot(std::string_view name);

  // Adds the visible slots in `pose`, each with its own texture in the place of the brush's.
  void Draw(DrawList& list, const Pose& pose, const Affine& to_canvas, Brush brush,
            Color tint) const;

 private:
  SkeletonDataPtr data_;
  std::vector<Slot> slots_;
};

}  // namespace glamlet
