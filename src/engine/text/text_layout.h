// Sets a text in a box: breaks it into lines, shrinks it to fit and places every character. The
// result is in canvas units and holds for any resolution.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/text/font.h"

namespace glamlet {

struct TextStyle {
  float size = 40;
  float min_size = 40;
  bool wrap = true;
  float line_spacing = 1;
  Vec2 alignment{0.5f, 0.5f};  // Fractions of the box.
};

// Places count from the box's top left corner, with y up.
class TextLayout {
 public:
  struct Character {
    Glyph glyph;
    Vec2 pen;  // Its start on the baseline.
  };

  // A side of `box` that is zero sets no limit, and the text is aligned around that edge.
  TextLayout(std::u32string_view text, const TextStyle& style, Vec2 box);

  // One for each of the text's, and a blank one that marks the end.
  const std::vector<Character>& characters() const { return characters_; }
  float font_size() const { return font_size_; }
  int line_count() const { return line_count_; }
  const Rect& bounds() const { return bounds_; }
  // True when even the smallest size is too large for the box.
  bool overflows() const { return overflows_; }

  // The upright line, of no width, that stands before a character.
  Rect CaretAt(size_t index) const;
  size_t CaretNearest(Vec2 point) const;

 private:
  std::vector<Character> characters_;
  float font_size_ = 0;
  int line_count_ = 0;
  Rect bounds_;
  bool overflows_ = false;
};

}  // namespace glamlet
