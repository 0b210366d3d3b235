// A list of handlers, each tied to an owner. A handler may destroy anything, the signal included,
// and one that throws becomes a fault without stopping the rest.
#pragma once

#include <vector>

#include "engine/core/faults.h"
#include "engine/core/owner.h"

namespace glamlet {

template <class... Args>
class Signal {
 public:
  Signal() = default;
  // A cloned control starts with no handlers.
  Signal(const Signal&) {}
  Signal& operator=(const Signal&) = delete;

  template <class T, class Handler>
  void Connect(T* owner, Handler handler) {
    std::erase_if(slots_, [](const Slot& slot) { return !slot.life.alive(); });
    slots_.push_back({owner->lifeline(), Bind(owner, std::move(handler))});
  }

  void Clear() { slots_.clear(); }

  void Emit(Args... args) const {
    const std::vector<Slot> slots = slots_;
    for (const Slot& slot : slots) Guarded([&] { slot.handler(args...); });
  }

 private:
  struct Slot {
    Lifeline life;
    std::function<void(Args...)> handler;
  };
  std::vector<Slot> slots_;
};

}  // namespace glamlet
