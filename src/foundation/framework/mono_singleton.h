// Base of a component of which the scene has one. It is found, or made, on first use and again
// after it has been destroyed.
#pragma once

#include <mutex>

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/scene/scene.h"

namespace glamlet::LumoSDK {

template <class T>
class MonoSingleton : public Component {
 public:
  static T& Instance() {
    const std::lock_guard lock(_lock);
    if (!_instance) _instance = FindOrCreate();
    return *_instance;
  }

 private:
  static Ref<T> FindOrCreate() {
    const std::vector<Ref<T>> found = Scene::FindAll<T>();
    if (found.empty()) {
      return Scene::Root().AddChild("(Singleton) " + TypeName(typeid(T)))->template Add<T>();
    }
    if (found.size() > 1) {
      Log::Error("不能重复创建单例");
    } else {
      Log::Info("单例已经创建过了 {}", found.front()->object().name());
    }
    return found.front();
  }

  static inline Ref<T> _instance;
  // Recursive, because the new component may ask for the instance in its OnCreate.
  static inline std::recursive_mutex _lock;
};

}  // namespace glamlet::LumoSDK
