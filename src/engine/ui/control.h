// Base of the controls that are tapped: they are large enough for a finger, give way under it and
// spring back, and can be switched off. Their one setting:
//
//     feedback: false        no press animation, as for an invisible full-screen button
#pragma once

#include "engine/ui/touch_target.h"

namespace glamlet {

class Control : public TouchTarget {
 public:
  // A control that is not interactable still blocks touches, but neither answers nor animates.
  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }

  void Configure(Properties& properties) override;
  Rect TouchArea(const Rect& object_rect) const override;
  void OnPress(Vec2 point) override;
  void OnRelease() override { held_ = false; }
  void OnTap(Vec2 point) final;

 protected:
  // A tap on the control while it is interactable.
  virtual void Operate() = 0;

  void OnCreate() override { Rest(); }
  void OnDisable() override { Rest(); }
  void OnFrame() override;

 private:
  void Rest();

  bool interactable_ = true;
  bool feedback_ = true;
  bool held_ = false;
  float scale_speed_ = 0;
};

}  // namespace glamlet
