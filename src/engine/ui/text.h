// Shows a text in its object's rectangle, shrinking it when it would not fit. A side of the
// rectangle that is zero sets no limit.
//
//   text:
//     text: "0/240"          or, for a text that follows the language,
//     term: 1026
//     size: 40
//     min_size: 28           how far it may shrink; by default to 70%, and not below 28
//     color: "#ffffff"
//     outline: 5             its width; outline and shadow shrink with the text
//     outline_color: "#5b3a72"
//     shadow: [0, -4]        its offset; it has the outline's colour
//     align: center          left, center or right
//     valign: middle         top, middle or bottom
//     wrap: true
//     line_spacing: 1
//     fit: width             width, height or both: the object takes the size of the text
//     max_width: 600         the most that a fitted width grows to
#pragma once

#include <algorithm>
#include <optional>
#include <string>

#include "engine/text/text_layout.h"
#include "engine/ui/axes.h"
#include "engine/ui/graphic.h"

namespace glamlet {

class Text : public Copyable<Text, Graphic> {
 public:
  const std::string& text() const { return text_; }
  // Each replaces the text, and shows all of it.
  void SetText(std::string text);
  void SetNumber(int64_t number) { SetText(std::to_string(number)); }
  // Shows the term's text, now and after the language changes.
  void SetTerm(std::string term);
  void SetTerm(int term) { SetTerm(std::to_string(term)); }

  void SetOutlineColor(Color color) { outline_color_ = color; }

  // For typed text: shows only the first characters, each where it stands in the whole text.
  void Reveal(int characters) { revealed_ = characters; }
  int revealed() const { return std::min(revealed_, length()); }
  int length() const { return static_cast<int>(characters_.size()); }

  // The size that the text takes unshrunk, wrapped to the width that it may have.
  Vec2 PreferredSize() const;
  // True when the text does not fit its rectangle even at its smallest.
  bool Overflows() const { return !scrolls_ && layout().overflows(); }
  // The text as it is set in the object's rectangle.
  const TextLayout& layout() const { return LayoutIn(object().size()); }
  // Brings a fitted object's size up to date. A change of text does so by itself.
  void FitObject();
  // For a text that is edited: it keeps its size, and what does not fit is scrolled to.
  void MakeScrolling(bool wrap);

  void Configure(Properties& properties) override;
  void Draw(DrawList& list, const View& view) override;
  void ListTextures(std::vector<const Texture*>& textures) const override;

 private:
  void OnCreate() override;
  void OnEnable() override { Refresh(); }
  void OnLateFrame() override { Refresh(); }
  // Catches up with the language and with the room that the object has.
  void Refresh();
  // Has other threads draw the glyphs that the text will want, while the frame goes on.
  void PrepareGlyphs();
  void Show(std::string text);
  void ShowTerm();
  const TextLayout& LayoutIn(Vec2 box) const;
  // What the glyphs are drawn for: the scale on the canvas, in steps.
  float GlyphScaleIn(const View& view);
  // Draws every revealed glyph once, grown by `outline` and moved by `offset`.
  void DrawLayer(DrawList& list, const View& view, float outline, Vec2 offset, Color color) const;

  std::string text_;
  std::string term_;
  int term_revision_ = 0;
  std::u32string characters_;
  int revealed_ = 0;

  TextStyle style_;
  float outline_ = 0;
  Color outline_color_ = kBlack;
  Vec2 shadow_{0, 0};
  Axes fit_;
  float max_width_ = 0;
  bool scrolls_ = false;

  // Kept until the text or the box changes.
  mutable std::optional<TextLayout> layout_;
  mutable Vec2 layout_box_{0, 0};
  // The resolution that the layout's glyphs were last prepared at.
  mutable int prepared_resolution_ = 0;
  std::optional<Vec2> fitted_size_;  // What FitObject last left.
  // Of the last frame that drew the text, to tell a text that stands still from one that moves.
  int64_t drawn_frame_ = -1;
  float drawn_scale_ = 0;
  float glyph_scale_ = 1;
};

}  // namespace glamlet
