/*
 * Queues pointer and keyboard reports as they come in and acts on them, in order, when Deliver
 * runs. A press picks a target by hit test, or an ancestor that claims it; a move beyond the
 * threshold may turn the press into a drag; a release ends either and may tap. One touch and one
 * keyboard holder are kept for the whole program, and targets are held by Ref, since a handler may
 * destroy them.
 */
#include "engine/ui/input.h"

#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/faults.h"
#include "engine/scene/screen.h"
#include "engine/ui/views.h"

namespace glamlet {
namespace {

// How far a finger may slip, in canvas units, and still be tapping.
constexpr float kDragThreshold = 24;

// The press that is going on.
struct Touch {
  bool down = false;
  Vec2 start{0, 0};  // On the canvas.
  // A press that becomes a drag moves from pressed to dragged, so it can no longer tap.
  Ref<TouchTarget> pressed;
  Ref<TouchTarget> dragged;
};

std::vector<Action> reports;
Touch touch;
Vec2 pointer_position{0, 0};
bool went_down = false;
Ref<TouchTarget> keyboard;

bool IsRunning(const Ref<TouchTarget>& target) { return target && target->running(); }

// Makes one call-in, unless an earlier one has destroyed the target.
template <class... Params, class... Args>
void Tell(const Ref<TouchTarget>& target, void (TouchTarget::*call_in)(Params...), Args... args) {
  if (target) Guarded([&] { ((*target).*call_in)(args...); });
}

// Asks `first` and then the targets above it in the tree, and gives the one that says yes.
template <class Question>
Ref<TouchTarget> AskUpwards(const Ref<TouchTarget>& first, Question question) {
  // The question may destroy the object, so it is checked again before its parent is read.
  for (Ref<Object> object = first; object; object = object ? object->parent() : nullptr) {
    const Ref<TouchTarget> target = object->TryGet<TouchTarget>();
    bool accepted = false;
    if (IsRunning(target)) Guarded([&] { accepted = question(*target); });
    if (accepted) return target;
  }
  return nullptr;
}

void DeliverPress(Vec2 position) {
  if (touch.down) return;
  pointer_position = position;
  went_down = true;
  const Vec2 point = Screen::ToCanvas(position);
  const Ref<TouchTarget> hit = HitTest(point);
  const Ref<TouchTarget> claimant = AskUpwards(hit, std::mem_fn(&TouchTarget::ClaimPress));
  touch = {.down = true, .start = point, .pressed = claimant ? claimant : hit};
  // Comes before OnPress, so that a target that takes the keyboard there keeps it.
  if (keyboard != touch.pressed) keyboard = nullptr;
  Tell(touch.pressed, &TouchTarget::OnPress, point);
}

void DeliverMove(Vec2 position) {
  pointer_position = position;
  const Vec2 point = Screen::ToCanvas(position);
  // A slip of 15 across and 20 up is 25, past the threshold. If nobody accepts, the press goes on
  // and the next move asks again.
  if (touch.pressed && glm::distance(point, touch.start) > kDragThreshold) {
    touch.dragged = AskUpwards(
        touch.pressed, [&](TouchTarget& target) { return target.AcceptDrag(touch.start, point); });
    if (touch.dragged) Tell(std::exchange(touch.pressed, nullptr), &TouchTarget::OnRelease);
  }
  if (IsRunning(touch.dragged)) Tell(touch.dragged, &TouchTarget::OnDrag, point);
}

void EndTouch() {
  // Emptied before the calls, so that ending twice tells nobody twice.
  const Touch ended = std::exchange(touch, {});
  Tell(ended.pressed, &TouchTarget::OnRelease);
  Tell(ended.dragged, &TouchTarget::OnDragEnd);
}

void DeliverRelease(Vec2 position) {
  if (!touch.down) return;
  // The release may be further on than the last move, and can still start a drag.
  DeliverMove(position);
  const Ref<TouchTarget> pressed = touch.pressed;
  EndTouch();
  // Looked up afresh: the finger may have left the target, or a panel may have covered it.
  const Vec2 point = Screen::ToCanvas(position);
  if (HitTest(point) == pressed) Tell(pressed, &TouchTarget::OnTap, point);
}

void DeliverWheel(Vec2 position, float notches) {
  AskUpwards(Input::TargetAt(position),
             [notches](TouchTarget& target) { return target.OnWheel(notches); });
}

}  // namespace

void Input::Press(Vec2 position) {
  reports.push_back([=] { DeliverPress(position); });
}

void Input::Move(Vec2 position) {
  reports.push_back([=] { DeliverMove(position); });
}

void Input::Release(Vec2 position) {
  reports.push_back([=] { DeliverRelease(position); });
}

void Input::Cancel() { reports.push_back(EndTouch); }

void Input::Wheel(Vec2 position, float notches) {
  reports.push_back([=] { DeliverWheel(position, notches); });
}

void Input::Type(std::string utf8) {
  reports.push_back([utf8 = std::move(utf8)] {
    // The holder is looked up on delivery, so a press queued earlier may have changed it. The
    // action owns the string that the view points into.
    Tell(keyboard_holder(), &TouchTarget::OnTyped, std::string_view(utf8));
  });
}

void Input::Key(EditKey key) {
  reports.push_back([=] { Tell(keyboard_holder(), &TouchTarget::OnEditKey, key); });
}

Vec2 Input::pointer() { return pointer_position; }

bool Input::went_down_this_frame() { return went_down; }

Ref<TouchTarget> Input::TargetAt(Vec2 position) { return HitTest(Screen::ToCanvas(position)); }

void Input::GiveKeyboardTo(Ref<TouchTarget> target) { keyboard = std::move(target); }

Ref<TouchTarget> Input::keyboard_holder() { return IsRunning(keyboard) ? keyboard : nullptr; }

void Input::Deliver() {
  went_down = false;
  keyboard = keyboard_holder();
  // The queue is emptied first: reports made by a handler wait for the next Deliver instead of
  // changing the list under the loop.
  for (const Action& deliver : std::exchange(reports, {})) deliver();
}

}  // namespace glamlet
