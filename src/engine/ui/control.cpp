#include "engine/ui/control.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/properties.h"

namespace glamlet {
namespace {

constexpr float kHeldScale = 0.92f;
// The push that a press starts with, so that even the briefest tap shows. Scale per second.
constexpr float kPressSpeed = -2.5f;
constexpr float kStiffness = 900;
constexpr float kDamping = 24;
// The spring is stepped finely, or it would blow up in a slow frame.
constexpr float kSpringStepSeconds = 1.f / 240;
constexpr float kRestingOffset = 0.001f;
constexpr float kSettledSpeed = 0.03f;

}  // namespace

void Control::Configure(Properties& properties) { properties.Read("feedback", feedback_); }

Rect Control::TouchArea(const Rect& object_rect) const {
  const Rect area = FingerSized(object_rect);
  // The press animation must not pull the control from under the finger.
  const float press_scale = object().placement().press_scale;
  return {area.min / press_scale, area.max / press_scale};
}

void Control::OnPress(Vec2 /*point*/) {
  if (!interactable_ || !feedback_) return;
  held_ = true;
  scale_speed_ = kPressSpeed;
}

void Control::OnTap(Vec2 /*point*/) {
  if (interactable_) Operate();
}

void Control::OnFrame() {
  float& scale = object().placement().press_scale;
  const float goal = held_ && interactable_ ? kHeldScale : 1;
  if (std::abs(goal - scale) < kRestingOffset && std::abs(scale_speed_) < kSettledSpeed) {
    scale = goal;
    scale_speed_ = 0;
    return;
  }
  for (float left = Time::real_delta(); left > 0; left -= kSpringStepSeconds) {
    const float step = std::min(left, kSpringStepSeconds);
    scale_speed_ += (kStiffness * (goal - scale) - kDamping * scale_speed_) * step;
    scale += scale_speed_ * step;
  }
}

void Control::Rest() {
  held_ = false;
  scale_speed_ = 0;
  object().placement().press_scale = 1;
}

}  // namespace glamlet
