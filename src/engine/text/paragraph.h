// A text measured along one endless line, in ems, and the ways to break it into lines: at spaces,
// after hyphens and between Chinese characters, but never away from its punctuation.
#pragma once

#include <string_view>
#include <vector>

#include "engine/text/font.h"

namespace glamlet {

class Paragraph {
 public:
  struct Line {
    size_t begin, end;  // With the spaces or the line break that it ends in.
    float width;        // Without them.
  };
  struct Lines {
    std::vector<Line> lines;  // At least one.
    float width = 0;          // Of the widest.
    bool splits_word = false;
  };

  // `text` must outlive the paragraph.
  explicit Paragraph(std::u32string_view text);

  const Glyph& glyph(size_t index) const { return glyphs_[index]; }
  // Where a character starts; the text's length gives its end.
  float pen(size_t index) const { return pens_[index]; }

  // Fills each line as far as it goes. Only a word that is wider than a line is split.
  Lines Break(float width) const;
  // The same number of lines, as even in length as they can be.
  Lines Balance(Lines lines) const;

 private:
  bool CanBreakBefore(size_t index) const;
  size_t EndOfLine(size_t begin, float width, bool& splits_word) const;
  float Width(size_t begin, size_t end) const;

  std::u32string_view text_;
  std::vector<Glyph> glyphs_;
  std::vector<float> pens_;
};

}  // namespace glamlet
