// The functions that start a tween; tween.h has their options. Each goes from the value that it
// finds when its delay ends. A handle to a component will do where an object is asked for.
#pragma once

#include <concepts>

#include "engine/core/color.h"
#include "engine/motion/tween.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas_group.h"

namespace glamlet {

class Graphic;
class Image;
class Text;

// Which of an object's positions a move speaks of.
enum class Space { kLocal, kAnchored, kWorld };

Tween MoveTo(Ref<Object> target, Vec2 position, float seconds, Space space = Space::kLocal);
Tween MoveToX(Ref<Object> target, float x, float seconds, Space space = Space::kLocal);
Tween MoveToY(Ref<Object> target, float y, float seconds, Space space = Space::kLocal);
Tween MoveBy(Ref<Object> target, Vec2 offset, float seconds, Space space = Space::kLocal);

Tween ScaleTo(Ref<Object> target, Vec2 scale, float seconds);
Tween ScaleTo(Ref<Object> target, float scale, float seconds);

Tween FadeTo(Ref<Graphic> graphic, float alpha, float seconds);
Tween FadeTo(Ref<CanvasGroup> group, float alpha, float seconds);
// Fades the object with all below it, through a canvas group that is added when missing. It is a
// template so that a handle to a graphic does not convert to it.
template <std::same_as<Object> T>
Tween FadeTo(Ref<T> target, float alpha, float seconds) {
  return FadeTo(target->template GetOrAdd<CanvasGroup>(), alpha, seconds);
}

Tween ColorTo(Ref<Graphic> graphic, Color color, float seconds);
Tween FillTo(Ref<Image> image, float fill, float seconds);
// Hides the text that `label` has, and types it out character by character.
Tween TypeOut(Ref<Text> label, float seconds);

// Hands `setter` each value on the way, for as long as `owner` lives.
template <class T, class Setter>
Tween ValueTo(T* owner, float from, float to, float seconds, Setter setter) {
  const Tween::Pose pose = [from, to, set = Bind(owner, std::move(setter))](float amount) mutable {
    set(Lerp(from, to, amount));
  };
  return Tween::Start(*owner, seconds, [pose] { return pose; });
}

// Only lets time pass, for as long as `owner` lives.
Tween Delay(const Owner* owner, float seconds);
template <class T, class Callback>
Tween Delay(T* owner, float seconds, Callback then) {
  return Delay(owner, seconds).Then(owner, std::move(then));
}

// Kills the tweens of an object and of its components, but not those of its children.
void KillTweens(Ref<Object> target);
// Kills the values, delays and sequences that were started for `owner`.
void KillTweens(const Owner* owner);

}  // namespace glamlet
