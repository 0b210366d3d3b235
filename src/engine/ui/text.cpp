#include "engine/ui/text.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/time.h"
#include "engine/core/utf8.h"
#include "engine/locale/localisation.h"
#include "engine/scene/properties.h"
#include "engine/text/glyph_atlas.h"

namespace glamlet {
namespace {

constexpr float kSmallestLegibleSize = 28;
constexpr float kDefaultShrinking = 0.7f;
// Sizes that differ by less come from rounding, as when a stretched parent moves.
constexpr float kSameSize = 0.01f;

// Scales are rounded to a few steps, so that a text that pops or pulses reuses its glyphs.
constexpr float kScaleStepsPerDoubling = 2;
constexpr float kSmallestScale = 0.5f;

// A text that pops or grows into place comes to rest at its own size. Until then, and on the frame
// that shows it, it is drawn no smaller than that, so that it only draws glyphs at the size it will
// keep, and shrinks them a little while it moves.
constexpr float kRestingScale = 1;
// Scales that differ by less come from rounding.
constexpr float kSameScale = 1e-4f;

float ScaleOf(const Affine& to_canvas) {
  return std::max(glm::length(to_canvas.x_axis), glm::length(to_canvas.y_axis));
}

float RoundedScale(float scale) {
  const float steps =
      std::round(std::log2(std::max(scale, kSmallestScale)) * kScaleStepsPerDoubling);
  return std::exp2(steps / kScaleStepsPerDoubling);
}

bool SameSize(Vec2 a, Vec2 b) { return glm::distance(a, b) < kSameSize; }

// Of the last draw list that showed a text, for the resolution that texts set since then will want.
float drawn_pixels_per_unit = 0;

}  // namespace

void Text::SetText(std::string text) {
  term_.clear();
  Show(std::move(text));
}

void Text::SetTerm(std::string term) {
  term_ = std::move(term);
  ShowTerm();
}

Vec2 Text::PreferredSize() const {
  TextStyle unshrunk = style_;
  unshrunk.min_size = style_.size;
  // A text that grows only sideways has no room for more lines.
  if (fit_.x && !fit_.y) unshrunk.wrap = false;
  const float width = fit_.x ? max_width_ : object().size().x;
  return TextLayout(characters_, unshrunk, {width, 0}).bounds().size();
}

void Text::FitObject() {
  if (!fit_.x && !fit_.y) return;
  Vec2 size = object().size();
  if (fitted_size_ && SameSize(*fitted_size_, size)) return;
  const Vec2 preferred = PreferredSize();
  if (fit_.x) size.x = max_width_ > 0 ? std::min(preferred.x, max_width_) : preferred.x;
  if (fit_.y) size.y = preferred.y;
  object().SetSize(size);
  fitted_size_ = size;
}

void Text::MakeScrolling(bool wrap) {
  scrolls_ = true;
  style_.wrap = wrap;
  style_.min_size = style_.size;
  layout_.reset();
}

void Text::Configure(Properties& properties) {
  Graphic::Configure(properties);
  properties.Read("text", text_);
  properties.ReadTerm("term", term_);

  properties.Read("size", style_.size);
  style_.min_size = std::max(style_.size * kDefaultShrinking, kSmallestLegibleSize);
  properties.Read("min_size", style_.min_size);
  if (std::min(style_.size, style_.min_size) <= 0) Properties::Refuse("size", "must be above 0");
  ReadAlignment(properties, style_.alignment);
  properties.Read("wrap", style_.wrap);
  properties.Read("line_spacing", style_.line_spacing);
  ReadFit(properties, fit_);
  properties.Read("max_width", max_width_);

  properties.Read("outline", outline_);
  properties.Read("outline_color", outline_color_);
  properties.Read("shadow", shadow_);
}

void Text::Draw(DrawList& list, const View& view) {
  // One that waits at scale 0 to pop open would otherwise seem to stand still at the least scale.
  if (revealed() <= 0 || color().a <= 0 || ScaleOf(view.to_canvas) <= 0) return;
  // Outline and shadow fade ahead of the letters, or they would show through and muddy them.
  const Color tint = TintIn(view);
  const Color outline_color = outline_color_.WithAlpha(outline_color_.a * tint.a * tint.a);
  glyph_scale_ = GlyphScaleIn(view);
  drawn_pixels_per_unit = list.pixels_per_unit();
  // Glyphs that are new at this size, as while it pops, are then drawn on the glyph threads too.
  PrepareGlyphs();
  if (shadow_ != Vec2(0)) DrawLayer(list, view, outline_, shadow_, outline_color);
  if (outline_ > 0) DrawLayer(list, view, outline_, {0, 0}, outline_color);
  DrawLayer(list, view, 0, {0, 0}, tint);
}

void Text::ListTextures(std::vector<const Texture*>& textures) const {
  GlyphAtlas::ListPages(textures);
}

void Text::OnCreate() {
  if (!term_.empty()) return ShowTerm();
  Show(text_);
}

void Text::Refresh() {
  if (!term_.empty() && term_revision_ != Localisation::revision()) ShowTerm();
  FitObject();
  PrepareGlyphs();
}

void Text::PrepareGlyphs() {
  if (characters_.empty() || drawn_pixels_per_unit <= 0) return;
  const TextLayout& shown = layout();
  const int resolution =
      GlyphAtlas::ResolutionFor(shown.font_size() * drawn_pixels_per_unit * glyph_scale_);
  if (resolution == prepared_resolution_) return;
  prepared_resolution_ = resolution;
  // The shadow, if any, is drawn with the outline's glyphs.
  if (outline_ > 0) GlyphAtlas::Prepare(shown.characters(), resolution, outline_ / style_.size);
  GlyphAtlas::Prepare(shown.characters(), resolution, 0);
}

void Text::Show(std::string text) {
  text_ = std::move(text);
  if (std::u32string characters = Utf8::Decode(text_); characters != characters_) {
    characters_ = std::move(characters);
    layout_.reset();
    fitted_size_.reset();
  }
  revealed_ = length();
  FitObject();
}

void Text::ShowTerm() {
  term_revision_ = Localisation::revision();
  Show(Localisation::Text(term_));
}

const TextLayout& Text::LayoutIn(Vec2 box) const {
  if (!layout_ || !SameSize(box, layout_box_)) {
    layout_.emplace(characters_, style_, box);
    layout_box_ = box;
    prepared_resolution_ = 0;
  }
  return *layout_;
}

float Text::GlyphScaleIn(const View& view) {
  const float scale = ScaleOf(view.to_canvas);
  if (drawn_frame_ == Time::frame()) return glyph_scale_;
  const bool stands_still =
      drawn_frame_ == Time::frame() - 1 && std::abs(scale - drawn_scale_) < kSameScale;
  drawn_frame_ = Time::frame();
  drawn_scale_ = scale;
  return stands_still ? RoundedScale(scale) : std::max(RoundedScale(scale), kRestingScale);
}

void Text::DrawLayer(DrawList& list, const View& view, float outline, Vec2 offset,
                     Color color) const {
  const TextLayout& layout = LayoutIn(view.rect.size());
  const float em = layout.font_size();
  const Vec2 origin = view.rect.At({0, 1}) + offset * (em / style_.size);
  // Long lists keep most of their texts out of sight, and those need no glyphs.
  const Rect reach =
      Rect::Around(origin + layout.bounds().center(), layout.bounds().size() + 2 * em);
  if (view.to_canvas.Bounds(reach).Intersection(view.clip).empty()) return;

  const int resolution = GlyphAtlas::ResolutionFor(em * list.pixels_per_unit() * glyph_scale_);
  const uint32_t packed_color = PackColor(color);
  for (const auto& [glyph, pen] : std::span(layout.characters()).first(revealed())) {
    const GlyphAtlas::Entry entry = GlyphAtlas::Get(glyph, resolution, outline / style_.size);
    const Rect rect{origin + pen + entry.rect.min * em, origin + pen + entry.rect.max * em};
    list.AddQuad(BrushFor(entry.page, view), view.to_canvas, rect, entry.uv, packed_color);
  }
}

}  // namespace glamlet
