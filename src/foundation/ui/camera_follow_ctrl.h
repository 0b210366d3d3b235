// Pans and zooms a pair of cameras. The engine draws only the canvas, so a camera is a layer that
// moves the other way: this component's object is the first, and `other_layer` the second.
#pragma once

#include "engine/scene/component.h"

namespace glamlet {

class CameraFollowCtrl : public Component {
 public:
  explicit CameraFollowCtrl(Object& other_layer) : other_layer_(other_layer) {}

  // `size` is half the height that the first camera sees, in world units.
  void SetSize(float size, float seconds);
  // Points both cameras at a world position.
  void SetPosition(Vec2 position, float seconds);
  // The second camera's field of view, in degrees.
  void SetOtherSize(float field_of_view, float seconds);
  void ResetCamera();

  void SetMoveType(bool dragging) { dragging_ = dragging; }
  bool dragging() const { return dragging_; }

  float defaultPosX = 0;
  float defaultPosY = 1;
  float defaultZoom = 5;

 private:
  // With these, a layer shows at its own size.
  static constexpr float kPlainSize = 5;
  static constexpr float kPlainFieldOfView = 5.75f;

  void Glide(float& value, float target, float seconds);
  void MoveLayers();

  const Ref<Object> other_layer_;
  Vec2 position_{0, 0};
  float size_ = kPlainSize;
  float field_of_view_ = kPlainFieldOfView;
  bool dragging_ = false;
};

}  // namespace glamlet
