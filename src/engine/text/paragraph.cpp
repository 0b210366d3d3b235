/*
 * Measures a text once, then breaks it at any width without measuring again. The constructor
 * stores each glyph and pen position, and Width gets a range's length by subtracting pens. Break
 * fills lines greedily through EndOfLine; Balance repeats Break at smaller widths to even the
 * lines out.
 */
#include "engine/text/paragraph.h"

#include <algorithm>

namespace glamlet {
namespace {

constexpr std::u32string_view kNeverStartsLine =
    U" \n!%),.:;?]}’”…—、。〉》」』】〕！％），．：；？～";
constexpr std::u32string_view kNeverEndsLine = U"([{¡¿‘“〈《「『【〔（";
// From here on come the scripts that are written without spaces.
constexpr char32_t kFirstIdeograph = 0x2e80;
constexpr float kBalancingStep = 0.05f;

bool IsAmong(char32_t character, std::u32string_view set) {
  return set.find(character) != set.npos;
}

bool IsSpace(char32_t character) { return character == U' ' || character == U'\n'; }

}  // namespace

Paragraph::Paragraph(std::u32string_view text) : text_(text) {
  float pen = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (i > 0) pen += Font::Kerning(text[i - 1], text[i]);
    pens_.push_back(pen);
    pen += glyphs_.emplace_back(Font::Find(text[i])).advance;
  }
  pens_.push_back(pen);
}

Paragraph::Lines Paragraph::Break(float width) const {
  Lines result;
  size_t begin = 0;
  while (begin < text_.size()) {
    const size_t end = EndOfLine(begin, width, result.splits_word);
    result.lines.push_back({begin, end, Width(begin, end)});
    result.width = std::max(result.width, result.lines.back().width);
    begin = end;
  }
  // Text that is empty or ends in a newline gets a last, empty line: "a\n" gives {0, 2} and {2,
  // 2}.
  if (text_.empty() || text_.back() == U'\n') result.lines.push_back({begin, begin, 0});
  return result;
}

Paragraph::Lines Paragraph::Balance(Lines lines) const {
  while (lines.lines.size() > 1) {
    Lines narrower = Break(lines.width - kBalancingStep);
    // The width must really shrink, or the loop might not end: a single character wider than the
    // limit still gets a line.
    const bool is_better = narrower.width < lines.width && !narrower.splits_word &&
                           narrower.lines.size() == lines.lines.size();
    if (!is_better) break;
    lines = std::move(narrower);
  }
  return lines;
}

bool Paragraph::CanBreakBefore(size_t index) const {
  const char32_t before = text_[index - 1];
  const char32_t after = text_[index];
  if (IsAmong(after, kNeverStartsLine) || IsAmong(before, kNeverEndsLine)) return false;
  // "well-known" may break after its hyphen, but the minus of " -5" stays with its digit.
  const bool after_hyphen = before == U'-' && index > 1 && !IsSpace(text_[index - 2]);
  return before == U' ' || after_hyphen || std::max(before, after) >= kFirstIdeograph;
}

size_t Paragraph::EndOfLine(size_t begin, float width, bool& splits_word) const {
  size_t last_break = begin;
  for (size_t i = begin; i < text_.size(); ++i) {
    if (text_[i] == U'\n') return i + 1;
    // Spaces may hang past the edge, as Width ignores them at the end. Skipping `begin` gives each
    // line at least one character.
    if (i == begin || IsSpace(text_[i])) continue;
    // Noted before the width test, so that a character that overflows can itself start the next
    // line. In "ab cd", if only "ab c" fits, the line ends at 3, before the "c".
    if (CanBreakBefore(i)) last_break = i;
    if (Width(begin, i + 1) <= width) continue;
    if (last_break > begin) return last_break;
    splits_word = true;
    return i;
  }
  return text_.size();
}

float Paragraph::Width(size_t begin, size_t end) const {
  while (end > begin && IsSpace(text_[end - 1])) --end;
  return end > begin ? pens_[end - 1] + glyphs_[end - 1].advance - pens_[begin] : 0;
}

}  // namespace glamlet
