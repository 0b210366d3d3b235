// The one scene: the tree of all objects. Its root is as large as the canvas.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace glamlet {

class Scene {
 public:
  static Object& Root();
  // Every component of the type on an active object, in drawing order.
  template <class T>
  static std::vector<Ref<T>> FindAll() {
    std::vector<Ref<T>> found;
    for (const Ref<Component>& component : AllComponents()) {
      auto* match = dynamic_cast<T*>(component.get());
      if (match && match->object().active_in_scene()) found.emplace_back(*match);
    }
    return found;
  }

  // The steps of a frame. Only the frame loop calls them.
  static void RunFirstFrames();
  static void RunFrames();
  static void RunLateFrames();
  static void TellFocus(bool focused);
  static void FreeDestroyed();
  // Destroys and frees everything.
  static void Clear();

 private:
  friend class Component;
  friend class Object;

  class CallList;
  // The frame's lists of components, one for each call-in, as bits.
  enum CallKind : uint8_t { kFirstFrame = 1, kFrames = 2, kLateFrames = 4 };
  static constexpr CallKind kCallKinds[] = {kFirstFrame, kFrames, kLateFrames};
  static CallList& Listeners(CallKind kind);

  static std::vector<Ref<Component>> AllComponents();
  static void Enlist(Component& component);
  // Puts a component that runs again back on the lists that it left while it did not.
  static void Wake(Component& component);
  static void FreeLater(std::unique_ptr<Object> destroyed);
  static void CallEach(CallList& list, void (Component::*call_in)(), bool Component::*wanted);
};

}  // namespace glamlet
