/*
 * Builds tweens from pairs of functions, one that reads a property and one that writes it, and
 * hands them to Tween::Start. What Tween::Start gets is a function that, when called, reads the
 * starting value and returns the pose, which then writes the property for each amount. Moves pick
 * the reader and the writer by the same Space, so start and end are in the same coordinates.
 */
#include "engine/motion/tweens.h"

#include "engine/motion/timeline.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace glamlet {
namespace {

// `from` is read when the outer lambda is called, not when the tween is made, so a delayed tween
// sets out from wherever the object is by then. From 2 to 6, an amount of 0.25 sets 3.
template <class Value, class Get, class Set>
Tween Drive(Object& target, Value to, float seconds, Get get, Set set) {
  return Tween::Start(target, seconds, [=] {
    return [=, from = get()](float amount) { set(Lerp<Value>(from, to, amount)); };
  });
}

Vec2 PositionIn(Space space, const Object& object) {
  if (space == Space::kWorld) return object.world_position();
  return space == Space::kLocal ? object.local_position() : object.anchored_position();
}

void SetPositionIn(Space space, Object& object, Vec2 position) {
  if (space == Space::kWorld) return object.SetWorldPosition(position);
  space == Space::kLocal ? object.SetLocalPosition(position) : object.SetAnchoredPosition(position);
}

// Leaves the other axis to whoever else moves the object.
Tween MoveAlong(float Vec2::*axis, Ref<Object> target, float to, float seconds, Space space) {
  const auto get = [=] { return PositionIn(space, *target).*axis; };
  return Drive(*target, to, seconds, get, [=](float value) {
    // Read afresh at each step: a position kept from the start would undo what another tween has
    // done to the other axis.
    Vec2 position = PositionIn(space, *target);
    position.*axis = value;
    SetPositionIn(space, *target, position);
  });
}

}  // namespace

Tween MoveTo(Ref<Object> target, Vec2 position, float seconds, Space space) {
  return Drive(
      *target, position, seconds, [=] { return PositionIn(space, *target); },
      [=](Vec2 value) { SetPositionIn(space, *target, value); });
}

Tween MoveToX(Ref<Object> target, float x, float seconds, Space space) {
  return MoveAlong(&Vec2::x, target, x, seconds, space);
}

Tween MoveToY(Ref<Object> target, float y, float seconds, Space space) {
  return MoveAlong(&Vec2::y, target, y, seconds, space);
}

// Does without Drive because the end is not known until the start has been read: an offset of 10
// from 5 ends at 15.
Tween MoveBy(Ref<Object> target, Vec2 offset, float seconds, Space space) {
  return Tween::Start(*target, seconds, [=] {
    return [=, from = PositionIn(space, *target)](float amount) {
      SetPositionIn(space, *target, from + offset * amount);
    };
  });
}

Tween ScaleTo(Ref<Object> target, Vec2 scale, float seconds) {
  return Drive(
      *target, scale, seconds, [=] { return target->scale(); },
      [=](Vec2 value) { target->SetScale(value); });
}

Tween ScaleTo(Ref<Object> target, float scale, float seconds) {
  return ScaleTo(target, Vec2(scale), seconds);
}

// Started for the graphic's object, so KillTweens on that object ends it too.
Tween FadeTo(Ref<Graphic> graphic, float alpha, float seconds) {
  return Drive(
      graphic->object(), alpha, seconds, [=] { return graphic->color().a; },
      [=](float value) { graphic->SetAlpha(value); });
}

Tween FadeTo(Ref<CanvasGroup> group, float alpha, float seconds) {
  return Drive(
      group->object(), alpha, seconds, [=] { return group->alpha(); },
      [=](float value) { group->SetAlpha(value); });
}

Tween ColorTo(Ref<Graphic> graphic, Color color, float seconds) {
  return Drive(
      graphic->object(), color, seconds, [=] { return graphic->color(); },
      [=](Color value) { graphic->SetColor(value); });
}

Tween FillTo(Ref<Image> image, float fill, float seconds) {
  return Drive(
      image->object(), fill, seconds, [=] { return image->fill(); },
      [=](float value) { image->SetFill(value); });
}

Tween TypeOut(Ref<Text> label, float seconds) {
  // Done at once and not at the first step, or the whole text would show during a delay.
  label->Reveal(0);
  // The cast rounds down, so with 10 characters a share of 0.59 shows 5, and the last one appears
  // only at 1. The length is read at each step.
  return ValueTo(&label->object(), 0, 1, seconds,
                 [=](float share) { label->Reveal(static_cast<int>(share * label->length())); });
}

// The null function means that there is no pose to apply.
Tween Delay(const Owner* owner, float seconds) { return Tween::Start(*owner, seconds, nullptr); }

void KillTweens(Ref<Object> target) {
  if (target) Timeline::KillAllOf(*target);
}

// Unlike the handle above, `owner` must not be null.
void KillTweens(const Owner* owner) { Timeline::KillAllOf(*owner); }

}  // namespace glamlet
