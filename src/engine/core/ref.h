// A weak handle to an object, a component or any other Owner. Using an empty or dead one throws.
#pragma once

#include <concepts>
#include <typeinfo>

#include "engine/core/owner.h"

namespace glamlet {

[[noreturn]] void ThrowDeadRef(const std::type_info& type);

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T& target) : target_(&target), life_(target.lifeline()) {}
  template <class Derived>
  requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other) {
    if (other) *this = Ref(*other);
  }
  // Where an object is asked for, a component stands for the object that carries it.
  template <class Part>
  requires std::same_as<decltype(std::declval<Part&>().object()), T&> Ref(const Ref<Part>& part) {
    if (part) *this = Ref(part->object());
  }

  explicit operator bool() const { return life_.alive(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!life_.alive()) ThrowDeadRef(typeid(Ref));
    return *target_;
  }
  // The target, or null when the handle is empty or dead.
  T* get() const { return life_.alive() ? target_ : nullptr; }
  bool operator==(const Ref& other) const { return get() == other.get(); }

 private:
  T* target_ = nullptr;
  Lifeline life_;
};

}  // namespace glamlet
