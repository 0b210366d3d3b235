// A button that also tells when it is pressed, and which object was clicked.
#pragma once

#include <functional>

#include "engine/ui/button.h"

namespace glamlet {

class FlipButton : public Button {
 public:
  void OnPress(Vec2 point) override {
    Button::OnPress(point);
    if (interactable() && OnSelectCallback) OnSelectCallback();
  }

  Action OnSelectCallback;
  std::function<void(Object&)> OnPointUp;

 private:
  void Operate() override {
    Click();
    if (alive() && OnPointUp) OnPointUp(object());
  }
};

}  // namespace glamlet
