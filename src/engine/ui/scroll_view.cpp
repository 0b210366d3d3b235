#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/ui/clip.h"
#include "engine/ui/layout.h"

namespace glamlet {
namespace {

constexpr std::string_view kViewportPath = "Viewport";
constexpr std::string_view kContentPath = "Viewport/Content";

// A finger that goes this far along the view drags it, however far it has also gone across.
constexpr float kSureDragDistance = 60;
// Beyond an end, the content follows the finger by this share, and less the further it is out.
constexpr float kStretchShare = 0.55f;
constexpr float kNotchDistance = 160;
constexpr float kRestingDistance = 0.25f;

// Units per second.
constexpr float kRestingSpeed = 12;
constexpr float kFlingSpeed = 300;
constexpr float kTopSpeed = 9000;

// Rates of decay, per second.
constexpr float kFriction = 2.4f;
constexpr float kBrakingBeyondEnd = 30;
constexpr float kReturnRate = 12;
constexpr float kWheelRate = 20;
constexpr float kSpeedSmoothing = 25;

// The share of something that is left after it has decayed for a time.
float Remaining(float rate, float seconds) { return std::exp(-rate * seconds); }

}  // namespace

void ScrollView::ScrollIntoView(const Object& target) {
  Layout::Settle(*content_);
  const Rect shown = viewport_->rect();
  const Rect wanted = (viewport_->ToCanvas().Inverse() * target.ToCanvas()).Bounds(target.rect());
  const float to_low_edge = (shown.min - wanted.min)[direction_];
  const float to_high_edge = (shown.max - wanted.max)[direction_];
  const auto [least, most] = std::minmax(to_low_edge, to_high_edge);
  Stop();
  MoveTo(WithinEnds(position() + std::clamp(0.f, least, most)));
}

void ScrollView::Configure(Properties& properties) {
  ReadDirection(properties, direction_);
  Find(kContentPath);  // Refuses a template that lacks it.
}

bool ScrollView::ClaimPress() {
  const bool was_flung = std::abs(speed_) > kFlingSpeed;
  Stop();
  return was_flung;
}

bool ScrollView::AcceptDrag(Vec2 start, Vec2 point) {
  const Vec2 moved = InViewport(point) - InViewport(start);
  const float across = std::abs(moved[Across(direction_)]);
  if (std::abs(moved[direction_]) < std::min(across, kSureDragDistance)) return false;
  dragging_ = true;
  finger_ = InViewport(start)[direction_];
  return true;
}

void ScrollView::OnDrag(Vec2 point) {
  if (!dragging_) return;
  const float finger = InViewport(point)[direction_];
  const float goal = position() + finger - std::exchange(finger_, finger);
  // What lies beyond both the end and the present position meets resistance.
  const float end = WithinEnds(goal);
  const float present = position();
  const auto [low, high] = std::minmax(end, present);
  const float free = std::clamp(goal, low, high);
  const float reach = std::max(viewport_->size()[direction_] / 2, 1.f);
  const float give = std::max(reach - std::abs(free - end), 0.f);
  const float stretch = give * (1 - std::exp(-kStretchShare * std::abs(goal - free) / reach));
  MoveTo(free + std::copysign(stretch, goal - free));
}

bool ScrollView::OnWheel(float notches) {
  speed_ = 0;
  // Scrolling up moves the content down; scrolling left moves it to the right.
  const float distance = notches * (direction_ == kVertical ? -kNotchDistance : kNotchDistance);
  wheel_distance_ = WithinEnds(position() + wheel_distance_ + distance) - position();
  return true;
}

void ScrollView::OnCreate() {
  viewport_ = Find(kViewportPath);
  content_ = Find(kContentPath);
  viewport_->GetOrAdd<Clip>();
  known_position_ = frame_position_ = position();
}

void ScrollView::OnDisable() {
  dragging_ = false;
  Stop();
}

void ScrollView::OnLateFrame() {
  if (const float seconds = Time::real_delta(); !YieldToOthers() && seconds > 0) {
    dragging_ ? TrackFinger(seconds) : Coast(seconds);
  }
  if (std::exchange(frame_position_, position()) != position()) scrolled_.Emit();
}

void ScrollView::MoveTo(float position) {
  known_position_ = content_->placement().position[direction_] = position;
}

float ScrollView::WithinEnds(float position) const {
  const Rect shown = viewport_->rect();
  Placement at_zero = content_->placement();
  at_zero.position = at_zero.shift = {0, 0};
  const Rect content = at_zero.ToParent(shown).Bounds(content_->rect());
  const float least = (shown.max - content.max)[direction_];
  const float most = (shown.min - content.min)[direction_];
  // Content that is smaller than the viewport rests on the side of its pivot.
  return least <= most ? std::clamp(position, least, most)
                       : Lerp(most, least, at_zero.pivot[direction_]);
}

Vec2 ScrollView::InViewport(Vec2 canvas_point) const {
  return viewport_->ToCanvas().Inverse() * canvas_point;
}

bool ScrollView::YieldToOthers() {
  if (std::exchange(known_position_, position()) == position()) return false;
  Stop();
  return true;
}

void ScrollView::Stop() { speed_ = wheel_distance_ = 0; }

void ScrollView::TrackFinger(float seconds) {
  const float speed = std::clamp((position() - frame_position_) / seconds, -kTopSpeed, kTopSpeed);
  speed_ = Lerp(speed, speed_, Remaining(kSpeedSmoothing, seconds));
}

void ScrollView::Coast(float seconds) {
  // The content may have grown in this frame, and its own layout runs after this.
  if (WithinEnds(position()) != position()) Layout::Settle(*content_);

  const float wheel_left = std::abs(wheel_distance_) < kRestingDistance
                               ? 0
                               : wheel_distance_ * Remaining(kWheelRate, seconds);
  const float goal = position() + speed_ * seconds + (wheel_distance_ - wheel_left);
  wheel_distance_ = wheel_left;

  const float end = WithinEnds(goal);
  speed_ *= Remaining(goal == end ? kFriction : kBrakingBeyondEnd, seconds);
  if (std::abs(speed_) < kRestingSpeed) speed_ = 0;
  const float beyond = (goal - end) * Remaining(kReturnRate, seconds);
  MoveTo(std::abs(beyond) < kRestingDistance ? end : end + beyond);
}

}  // namespace glamlet
