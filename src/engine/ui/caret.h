// The blinking bar in a text that is being edited. It also cuts that text to its rectangle and
// scrolls it, so that the bar stays in view. An input field adds it to its text.
#pragma once

#include "engine/ui/text.h"

namespace glamlet {

class Caret : public Visual {
 public:
  explicit Caret(Text& text) : text_(text) {}

  // The number of characters before it.
  int index() const { return std::min(index_, text_->length()); }
  void MoveTo(int index);
  void MoveNearest(Vec2 canvas_point);
  // While it is hidden, the text is scrolled to its start.
  void SetShown(bool shown);

  void Affect(View& view) const override;
  void Draw(DrawList& list, const View& view) override;

 private:
  void KeepInView();

  Ref<Text> text_;
  int index_ = 0;
  bool shown_ = false;
  double moved_at_ = 0;  // Real time.
  Vec2 scroll_{0, 0};
};

}  // namespace glamlet
