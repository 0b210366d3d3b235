/*
 * Turns a text, a style and a box into placed characters. The constructor measures the text once
 * as a Paragraph, in ems, tries font sizes downwards until the lines fit, and then walks the lines
 * to give each character its pen. The caret methods need nothing but those stored pens and the
 * final font size.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/text/paragraph.h"

namespace glamlet {
namespace {

// In ems. A line is one em tall, with capitals and Chinese characters in its middle.
constexpr float kAscent = 0.85f;
constexpr float kLinePitch = 1.25f;

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
// A box that was fitted to a text must still hold it after rounding.
constexpr float kTolerance = 0.05f;
constexpr float kShrinkStep = 1;

// The text broken into lines at one size.
struct Setting {
  float size;
  Paragraph::Lines broken;
  Vec2 extent;
  bool fits;
};

float Pitch(const TextStyle& style, float size) { return size * kLinePitch * style.line_spacing; }

Setting SetAt(float size, const Paragraph& paragraph, const TextStyle& style, Vec2 room) {
  // Wrapping needs height for two lines. At size 40 with a line_spacing of 1 the pitch is 50, so a
  // box 80 high keeps the text unwrapped, and it shrinks instead.
  const bool wraps = style.wrap && size + Pitch(style, size) <= room.y;
  Paragraph::Lines broken = paragraph.Break(wraps ? room.x / size : kUnlimited);
  const Vec2 extent{broken.width * size, size + Pitch(style, size) * (broken.lines.size() - 1)};
  const bool fits = extent.x <= room.x && extent.y <= room.y && !broken.splits_word;
  return {size, std::move(broken), extent, fits};
}

Setting ShrinkToFit(const Paragraph& paragraph, const TextStyle& style, Vec2 box) {
  const auto limit = [](float side) { return side > 0 ? side + kTolerance : kUnlimited; };
  const Vec2 room{limit(box.x), limit(box.y)};
  Setting setting = SetAt(style.size, paragraph, style, room);
  // The last step stops exactly at min_size: from 40 towards 38.5 it tries 40, 39 and 38.5. A
  // setting that fails there is returned too, with fits false.
  while (!setting.fits && setting.size > style.min_size) {
    setting = SetAt(std::max(setting.size - kShrinkStep, style.min_size), paragraph, style, room);
  }
  return setting;
}

}  // namespace

TextLayout::TextLayout(std::u32string_view text, const TextStyle& style, Vec2 box) {
  const Paragraph paragraph(text);
  Setting setting = ShrinkToFit(paragraph, style, box);
  // A lone last word looks lost under a centred line.
  if (style.alignment.x == 0.5f) {
    setting.broken = paragraph.Balance(std::move(setting.broken));
    setting.extent.x = setting.broken.width * setting.size;
  }
  font_size_ = setting.size;
  line_count_ = static_cast<int>(setting.broken.lines.size());
  overflows_ = !setting.fits && !text.empty();
  // The box reaches from -box.y up to 0. A block 40 high, aligned at 0.5 in a box 100 high, spans
  // 30 - 100 = -70 to -30.
  bounds_.min = (box - setting.extent) * style.alignment - Vec2(0, box.y);
  bounds_.max = bounds_.min + setting.extent;

  float baseline = bounds_.max.y - kAscent * font_size_;
  Vec2 end_of_text;
  for (const Paragraph::Line& line : setting.broken.lines) {
    const float left = (box.x - line.width * font_size_) * style.alignment.x;
    const auto pen = [&](size_t index) {
      // Paragraph pens run along one endless line, so the pen of the line's first character is
      // taken off.
      return Vec2(left + (paragraph.pen(index) - paragraph.pen(line.begin)) * font_size_, baseline);
    };
    for (size_t i = line.begin; i < line.end; ++i)
      characters_.push_back({paragraph.glyph(i), pen(i)});
    // The last line leaves the pen for the blank end mark.
    end_of_text = pen(line.end);
    baseline -= Pitch(style, font_size_);
  }
  characters_.push_back({Glyph{}, end_of_text});
}

Rect TextLayout::CaretAt(size_t index) const {
  const Vec2 top = characters_.at(index).pen + Vec2(0, kAscent * font_size_);
  return {top - Vec2(0, font_size_), top};
}

size_t TextLayout::CaretNearest(Vec2 point) const {
  // The nearest line first, then the nearest place in it.
  const auto distance = [&](size_t index) {
    const Vec2 away = CaretAt(index).center() - point;
    return std::pair(std::abs(away.y), std::abs(away.x));
  };
  size_t nearest = 0;
  for (size_t i = 1; i < characters_.size(); ++i) {
    if (distance(i) < distance(nearest)) nearest = i;
  }
  return nearest;
}

}  // namespace glamlet
