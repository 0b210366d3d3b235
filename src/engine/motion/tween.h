// A cheap handle to a change that plays out over game time. tweens.h has the functions that start
// one; options follow in the same statement:
//
//   ScaleTo(icon, 1.1f, 1).ThereAndBack(Tween::kForever);
//   MoveToX(curtain, 0, 1).With(Ease::kLinear).After(0.3f).Then(this, &LoadingPanel::Covered);
//   co_await FadeTo(group, 0, 0.3f);
//
// A tween plays whether or not its handle is kept and its target is active, and ends silently with
// that target. While two drive one property, the one started later wins.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/owner.h"
#include "engine/motion/ease.h"
#include "engine/scene/routine.h"

namespace glamlet {

class Timeline;

class Tween {
 public:
  static constexpr int kForever = -1;

  // Shows the target `amount` of the way from its start value, 0, to its end value, 1.
  using Pose = std::function<void(float amount)>;

  // For a new kind of tween. `begin` is called when the delay ends, to read the start value.
  static Tween Start(const Owner& target, float seconds, std::function<Pose()> begin);

  // An empty handle. Like a finished one, it ignores every call.
  Tween() = default;

  // The default is Ease::kOutQuad.
  Tween With(Ease ease) const;
  Tween After(float delay_seconds) const;
  // Plays that many passes in all, each from the start value. Zero counts as one.
  Tween Loop(int passes) const;
  // A round trip is two passes, the second retracing the first.
  Tween ThereAndBack(int round_trips = 1) const;

  // A callback is a member function of `owner` or anything callable, and falls silent with that
  // owner. It may destroy, kill or start anything.
  template <class T, class Callback>
  Tween EachLoop(T* owner, Callback callback) const {
    return AfterEachPass(Bind(owner, std::move(callback)));
  }
  template <class T, class Callback>
  Tween Then(T* owner, Callback callback) const {
    return AfterLastPass(Bind(owner, std::move(callback)));
  }

  // True also during the delay.
  bool playing() const;
  // Stops it where it is, with no callback.
  void Kill() const;

  // The routine goes on in the frame in which the tween finishes, or once it has been killed.
  Wait operator co_await() const;

 private:
  friend class Sequence;

  Tween AfterEachPass(Action action) const;
  Tween AfterLastPass(Action action) const;

  std::weak_ptr<Timeline> timeline_;
};

}  // namespace glamlet
