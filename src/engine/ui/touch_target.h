// Base of the components that touches land on. The topmost one under the finger gets the touch and
// hides it from everything below; an object without one lets touches through.
#pragma once

#include <algorithm>
#include <string_view>

#include "engine/scene/component.h"

namespace glamlet {

enum class EditKey { kBackspace, kDelete, kLeft, kRight, kHome, kEnd, kEnter };

// `rect`, grown where it is too small to hit with a finger.
inline Rect FingerSized(const Rect& rect) {
  constexpr float kFingerSize = 126;
  const Vec2 size = rect.size();
  return Rect::Around(rect.center(),
                      {std::max(size.x, kFingerSize), std::max(size.y, kFingerSize)});
}

// All points are on the canvas.
class TouchTarget : public Component {
 public:
  // The part of the object's own space that takes touches.
  virtual Rect TouchArea(const Rect& object_rect) const { return object_rect; }

  // Before a press is delivered, the target under the finger and then those above it in the tree
  // are told of it. One that answers true gets the press instead.
  virtual bool ClaimPress() { return false; }
  // Every press is followed by a release. A tap follows the release when the finger is lifted
  // over the same target without having started a drag.
  virtual void OnPress(Vec2 /*point*/) {}
  virtual void OnRelease() {}
  virtual void OnTap(Vec2 /*point*/) {}

  // Once the finger has moved a little, the pressed target and then those above it in the tree are
  // asked. The first that accepts gets the drag, and the press is released without a tap.
  virtual bool AcceptDrag(Vec2 /*start*/, Vec2 /*point*/) { return false; }
  virtual void OnDrag(Vec2 /*point*/) {}
  virtual void OnDragEnd() {}
  // Offered in the same order. Positive notches scroll up or left; true uses them up.
  virtual bool OnWheel(float /*notches*/) { return false; }

  // For the target that holds the keyboard; see Input::GiveKeyboardTo.
  virtual void OnTyped(std::string_view /*utf8*/) {}
  virtual void OnEditKey(EditKey /*key*/) {}
};

}  // namespace glamlet
