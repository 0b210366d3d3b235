// Plays tweens one after another or side by side, as one tween that ends with its owner:
//
//   flight_ = Sequence(this)
//                 .Append(MoveToX(row, -1500, 5))
//                 .Insert(3, FadeTo(row, 0, 2))
//                 .Then(this, &Row::Free);
//
// Give it tweens that were just started, with their options set. One whose target is destroyed
// drops out, and the rest keep their times.
#pragma once

#include "engine/motion/tweens.h"

namespace glamlet {

class Sequence {
 public:
  explicit Sequence(const Owner* owner) : whole_(Delay(owner, 0)) {}

  // Starts `tween` when everything so far has ended.
  Sequence& Append(Tween tween);
  // Starts `tween` that many seconds after the sequence's own start.
  Sequence& Insert(double at_seconds, Tween tween);
  Sequence& Wait(float seconds) { return Append(Delay(NoOwner(), seconds)); }
  // Calls back when everything so far has ended.
  template <class T, class Callback>
  Sequence& Call(T* owner, Callback callback) {
    return Append(Delay(owner, 0, std::move(callback)));
  }
  // Calls back when the whole sequence has ended.
  template <class T, class Callback>
  Sequence& Then(T* owner, Callback callback) {
    whole_.Then(owner, std::move(callback));
    return *this;
  }

  // The handle to keep, for killing it. A sequence plays once and has no ease of its own.
  operator Tween() const { return whole_; }
  auto operator co_await() const { return whole_.operator co_await(); }

 private:
  Tween whole_;
};

}  // namespace glamlet
