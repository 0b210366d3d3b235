// How the shop, the road and the step chooser come and go: their window, `border`, grows from
// nothing or shrinks to nothing, while the "backdrop" beside it fades.
#pragma once

#include "engine/motion/tweens.h"

namespace glamlet {

inline Tween ScaleBorder(Ref<Object> border, float from, float to) {
  constexpr float kSeconds = 0.5f;
  const auto backdrop = border->parent()->Find("backdrop")->GetOrAdd<CanvasGroup>();
  KillTweens(border);  // Of two quick taps, only the second leads anywhere.
  border->SetScale(from);
  backdrop->SetAlpha(from);
  FadeTo(backdrop, to, kSeconds);
  return ScaleTo(border, to, kSeconds);
}

inline Tween GrowBorder(Ref<Object> border) { return ScaleBorder(border, 0, 1); }
inline Tween ShrinkBorder(Ref<Object> border) { return ScaleBorder(border, 1, 0); }

}  // namespace glamlet
