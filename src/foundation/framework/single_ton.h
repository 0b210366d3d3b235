// Base of a plain class of which the game has one instance, made on first use. Main thread only.
#pragma once

#include <memory>

#include "engine/core/owner.h"

namespace glamlet::LumoSDK {

template <class T>
class SingleTon : public Owner {
 public:
  static T& Instance() {
    if (!_instance) _instance = std::make_unique<T>();
    return *_instance;
  }
  static void SetInstance(std::unique_ptr<T> instance) { _instance = std::move(instance); }

 private:
  static inline std::unique_ptr<T> _instance;
};

}  // namespace glamlet::LumoSDK
