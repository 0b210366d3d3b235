/*
 * Stores the camera as a few numbers that tweens glide to new values, placing both layers from all
 * of the numbers at each step, so that a pan and a zoom can overlap.
 */
#include "foundation/ui/camera_follow_ctrl.h"

#include "engine/motion/tweens.h"

namespace glamlet {
namespace {

constexpr float kResetSeconds = 0.5f;

void LookAt(Object& layer, Vec2 position, float zoom) {
  layer.SetScale(zoom);
  // Scaling also moves a world point away from the origin, hence the product: at zoom 2, position
  // (3, 1) puts the layer at (-6, -2).
  layer.SetWorldPosition(-position * zoom);
}

}  // namespace

void CameraFollowCtrl::SetSize(float size, float seconds) { Glide(size_, size, seconds); }

void CameraFollowCtrl::SetPosition(Vec2 position, float seconds) {
  Glide(position_.x, position.x, seconds);
  Glide(position_.y, position.y, seconds);
}

void CameraFollowCtrl::SetOtherSize(float field_of_view, float seconds) {
  Glide(field_of_view_, field_of_view, seconds);
}

void CameraFollowCtrl::ResetCamera() {
  SetPosition({defaultPosX, defaultPosY}, kResetSeconds);
  SetSize(defaultZoom, kResetSeconds);
  SetOtherSize(kPlainFieldOfView, kResetSeconds);
}

void CameraFollowCtrl::Glide(float& value, float target, float seconds) {
  ValueTo(this, value, target, seconds, [this, &value](float now) {
    value = now;
    MoveLayers();
  });
}

void CameraFollowCtrl::MoveLayers() {
  // Size 10 sees twice as much as the plain 5, so its layer shows at 5 / 10 = 0.5.
  LookAt(object(), position_, kPlainSize / size_);
  LookAt(*other_layer_, position_, kPlainFieldOfView / field_of_view_);
}

}  // namespace glamlet
