// A row of the "Chat" table, taken apart. Its Language cell has one of these forms:
//
//   0_term_tenths_x_y_arrow_rotation   a bubble whose middle is at x, y
//   1_term_tenths_arrow                a bubble beside the speaker's head
//   0_term_tenths_x_y_arrow            a bubble of the guide
//
// Reading a field that is missing or is no number throws.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

namespace glamlet {

// The side of a bubble that its tail is on.
enum class ArrowSide { kLeft = 0, kRight = 1 };

class ChatLine {
 public:
  explicit ChatLine(std::string_view cell);
  static ChatLine OfRow(int id);

  bool has_position() const;
  // Also the name of its voice clip.
  const std::string& term() const;
  float seconds() const;

  // For a line with a position.
  Vec2 position() const;
  ArrowSide arrow() const;
  int rotation() const;
  // For a line without.
  ArrowSide arrow_beside_speaker() const;

 private:
  const std::string& Field(size_t index) const;
  ArrowSide ArrowIn(size_t index) const;

  std::vector<std::string> fields_;
};

}  // namespace glamlet
