// Runs its handlers when it is tapped. A handler may destroy the button, or its whole panel.
//
//   button:                  the settings of a Control: feedback
#pragma once

#include "engine/core/signal.h"
#include "engine/ui/control.h"

namespace glamlet {

class Button : public Copyable<Button, Control> {
 public:
  // Adds a handler, which ends with its owner: a member function of the owner, or a callable.
  template <class T, class Handler>
  void OnClick(T* owner, Handler handler) {
    clicked_.Connect(owner, std::move(handler));
  }
  void ClearHandlers() { clicked_.Clear(); }
  // Runs the handlers from code, also when the button is hidden or not interactable.
  void Click() { clicked_.Emit(); }

 private:
  void Operate() override { Click(); }

  Signal<> clicked_;
};

}  // namespace glamlet
