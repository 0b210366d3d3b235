// Lifetime. Panels are destroyed while tweens, timers and requests still hold callbacks into them,
// so whatever is kept across frames names an Owner and falls silent when that owner ends.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace glamlet {

using Action = std::function<void()>;

// Tells whether an owner still lives, however long ago it was freed.
class Lifeline {
 public:
  bool alive() const {
    const State* state = state_.get();
    while (state && !state->ended && state->host) state = state->host.get();
    return state && !state->ended;
  }
  bool operator==(const Lifeline&) const = default;

 private:
  friend class Owner;
  struct State {
    bool ended = false;
    std::shared_ptr<State> host;
  };
  std::shared_ptr<State> state_;
};

// Base of everything that callbacks and handles may point into. A copy has a life of its own.
class Owner {
 public:
  Owner() { life_.state_ = std::make_shared<Lifeline::State>(); }
  Owner(const Owner&) : Owner() {}
  Owner& operator=(const Owner&) = delete;
  virtual ~Owner() { EndLife(); }

  bool alive() const { return life_.alive(); }
  const Lifeline& lifeline() const { return life_; }

 protected:
  void EndLife() { life_.state_->ended = true; }
  // Ends all that was made for this owner so far, and lets it live on.
  void BeginNewLife() {
    EndLife();
    life_.state_ = std::make_shared<Lifeline::State>();
  }
  // Makes this owner end when `host` does, at the latest.
  void LiveNoLongerThan(const Owner& host) { life_.state_->host = host.life_.state_; }

 private:
  Lifeline life_;
};

// The owner for callbacks that capture only values and must outlive whoever made them.
inline const Owner* NoOwner() {
  static const Owner forever;
  return &forever;
}

// A callback that does nothing once `owner` has ended. `callback` is a member function of the
// owner, or anything callable.
template <class T, class Callback>
auto Bind(T* owner, Callback callback) {
  return [owner, life = owner->lifeline(),
          callback = std::move(callback)]<class... Args>(Args&&... args) mutable {
    if (!life.alive()) return;
    if constexpr (std::is_member_function_pointer_v<Callback>) {
      (owner->*callback)(std::forward<Args>(args)...);
    } else {
      static_cast<void>(owner);
      callback(std::forward<Args>(args)...);
    }
  };
}

}  // namespace glamlet
