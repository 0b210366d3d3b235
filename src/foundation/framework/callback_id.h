// Tells which callback a listener or a timer task stands for, so that it can be found again: the
// same function for the same owner. A lambda has no name, and equals nothing.
#pragma once

#include <any>
#include <type_traits>

#include "engine/core/owner.h"

namespace glamlet {

// A member function or a plain function, as opposed to a lambda.
template <class T>
concept NamedFunction =
    std::is_member_function_pointer_v<T> || std::is_function_v<std::remove_pointer_t<T>>;

class CallbackId {
 public:
  CallbackId() = default;
  template <class Function>
  CallbackId(const Owner* owner, const Function& function) : owner_(owner->lifeline()) {
    if constexpr (NamedFunction<Function>) {
      function_ = function;
      same_function_ = &SameFunction<Function>;
    }
  }

  bool owner_alive() const { return owner_.alive(); }
  bool operator==(const CallbackId& other) const {
    return owner_ == other.owner_ && same_function_ && same_function_(function_, other.function_);
  }

 private:
  template <class Function>
  static bool SameFunction(const std::any& ours, const std::any& theirs) {
    const auto* function = std::any_cast<Function>(&theirs);
    return function && *function == std::any_cast<Function>(ours);
  }

  Lifeline owner_;
  std::any function_;
  bool (*same_function_)(const std::any&, const std::any&) = nullptr;
};

}  // namespace glamlet
