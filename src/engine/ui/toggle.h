// A control that a tap switches on and off.
//
//   toggle:                  the settings of a Control, and
//     on: true
//     mark: Check            the child that is shown while it is on
//     group: true            one choice among the grouped toggles of the same parent: switching it
//                            on switches them off, and a tap cannot switch it off
#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/ui/control.h"

namespace glamlet {

class Toggle : public Copyable<Toggle, Control> {
 public:
  bool on() const { return on_; }
  void SetOn(bool on);

  // The handler is given the new state, after a tap or SetOn has changed it.
  template <class T, class Handler>
  void OnChanged(T* owner, Handler handler) {
    changed_.Connect(owner, std::move(handler));
  }

  void Configure(Properties& properties) override;

 private:
  void Operate() override { SetOn(grouped_ || !on_); }
  void ShowMark() const;
  void SwitchOthersOff() const;

  bool on_ = false;
  bool grouped_ = false;
  std::string mark_path_;
  Signal<bool> changed_;
};

}  // namespace glamlet
