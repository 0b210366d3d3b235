// Slides its child Viewport/Content behind Viewport, which it clips: by drag, with inertia and
// elastic ends, and by the wheel. Code may also set or tween the content's position; the view then
// stands back, and only brings content that was left beyond an end back to it.
//
//   scroll:
//     direction: vertical    or horizontal
#pragma once

#include "engine/core/signal.h"
#include "engine/ui/axes.h"
#include "engine/ui/touch_target.h"

namespace glamlet {

class ScrollView : public Copyable<ScrollView, TouchTarget> {
 public:
  Ref<Object> content() const { return content_; }
  // Scrolls at once, and no further than needed, to show an object of the content.
  void ScrollIntoView(const Object& target);

  // The handler runs in each frame in which the content has moved, whoever moved it.
  template <class T, class Handler>
  void OnScrolled(T* owner, Handler handler) {
    scrolled_.Connect(owner, std::move(handler));
  }

  void Configure(Properties& properties) override;
  bool ClaimPress() override;
  bool AcceptDrag(Vec2 start, Vec2 point) override;
  void OnDrag(Vec2 point) override;
  void OnDragEnd() override { dragging_ = false; }
  bool OnWheel(float notches) override;

 private:
  void OnCreate() override;
  void OnDisable() override;
  void OnLateFrame() override;

  // All distances are along the direction, in the viewport's units.
  float position() const { return content_->anchored_position()[direction_]; }
  void MoveTo(float position);
  // The nearest position at which the content leaves no gap in the viewport.
  float WithinEnds(float position) const;
  Vec2 InViewport(Vec2 canvas_point) const;
  // Stops, and answers true, when something else has moved the content.
  bool YieldToOthers();
  void Stop();
  void TrackFinger(float seconds);
  void Coast(float seconds);

  Axis direction_ = kVertical;
  Ref<Object> viewport_;
  Ref<Object> content_;
  Signal<> scrolled_;

  float known_position_ = 0;  // Where the view last put or saw the content.
  float frame_position_ = 0;  // Where it was a frame ago.
  float speed_ = 0;
  float wheel_distance_ = 0;  // Still to go.
  bool dragging_ = false;
  float finger_ = 0;
};

}  // namespace glamlet
