/*
 * Keeps an index into a text and a scroll offset for it. Each move or change of visibility
 * recomputes the offset, Affect applies it to the view, and Draw places the bar from the text's
 * layout.
 */
#include "engine/ui/caret.h"

#include <cmath>

#include <glm/common.hpp>

#include "engine/core/time.h"

namespace glamlet {
namespace {

constexpr double kBlinkSeconds = 1;
// In ems.
constexpr Vec2 kBarSize{0.08f, 1.1f};
// Room around the rectangle for the bar, for accents and for the tails of letters. In ems.
constexpr Vec2 kOverhang{0.08f, 0.12f};

}  // namespace

void Caret::MoveTo(int index) {
  index_ = std::clamp(index, 0, text_->length());
  // Restarts the blink, so the bar shows for the first half second after a move.
  moved_at_ = Time::real();
  KeepInView();
}

void Caret::MoveNearest(Vec2 canvas_point) {
  // Layout places count from the top left corner and know no scroll, so both are taken off.
  const Vec2 point = object().ToCanvas().Inverse() * canvas_point - object().rect().At({0, 1});
  MoveTo(static_cast<int>(text_->layout().CaretNearest(point - scroll_)));
}

void Caret::SetShown(bool shown) {
  if (std::exchange(shown_, shown) != shown) KeepInView();
}

void Caret::Affect(View& view) const {
  const Vec2 overhang = kOverhang * text_->layout().font_size();
  const Rect window{view.rect.min - overhang, view.rect.max + overhang};
  // Cut before the scroll is applied, so the window stands still while the text moves.
  view.clip = view.clip.Intersection(view.to_canvas.Bounds(window));
  view.to_canvas = view.to_canvas * Affine{.origin = scroll_};
}

void Caret::Draw(DrawList& list, const View& view) {
  if (!shown_ || std::fmod(Time::real() - moved_at_, kBlinkSeconds) > kBlinkSeconds / 2) return;
  const TextLayout& layout = text_->layout();
  const Rect bar = Rect::Around(view.rect.At({0, 1}) + layout.CaretAt(index()).center(),
                                kBarSize * layout.font_size());
  list.AddQuad({.clip = view.clip}, view.to_canvas, bar, kWholeTexture,
               PackColor(text_->color().WithAlpha(view.alpha)));
}

void Caret::KeepInView() {
  const TextLayout& layout = text_->layout();
  const Vec2 size = object().size();
  const Rect box{{0, -size.y}, {size.x, 0}};
  // No further than the text overhangs the box, so that deleting brings it back.
  const Rect& bounds = layout.bounds();
  // Text 300 wide that starts at the left of a box 200 wide may scroll from -100 to 0.
  scroll_ =
      glm::clamp(scroll_, glm::min(box.max - bounds.max, 0.f), glm::max(box.min - bounds.min, 0.f));

  const Rect bar = layout.CaretAt(shown_ ? index() : 0);
  // The min comes last, so a bar taller than the box keeps its top in view.
  scroll_ = glm::min(glm::max(scroll_, box.min - bar.min), box.max - bar.max);
}

}  // namespace glamlet
