// Base of everything that gives an object a look or a behaviour, with the engine's call-ins.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace glamlet {

class Properties;
class Visual;

class Component : public Owner {
 public:
  Component() = default;
  Component(const Component& other) : Owner(), enabled_(other.enabled_) {}

  Object& object() const { return *object_; }
  // Shows or hides the whole object.
  void SetActive(bool active) { object_->SetActive(active); }
  Ref<Object> Find(std::string_view path) const { return object_->Find(path); }
  template <class T>
  Ref<T> Find(std::string_view path) const {
    return object_->Find<T>(path);
  }

  // Switches only this component.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an object that is active in the scene.
  bool running() const { return running_; }

  // Runs the routine up to its first wait at once. It ends when the object is deactivated or
  // destroyed; on an inactive object it does not start.
  void StartRoutine(Routine routine);
  void StopRoutines();

  // Takes the component's settings from a template. The object is not in the scene yet.
  virtual void Configure(Properties& /*properties*/) {}
  // The component for a copy of its object, or null to be left out. See Copyable.
  virtual std::unique_ptr<Component> Copy() const { return nullptr; }
  // Spares the drawing walk a dynamic_cast for every component of every frame.
  virtual Visual* AsVisual() { return nullptr; }

 protected:
  // Once, when the object and all of its template have entered the scene, active or not.
  virtual void OnCreate() {}
  // Whenever running() changes.
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  // Once, before the first OnFrame.
  virtual void OnFirstFrame() {}
  // Every frame while running: OnFrame before routines and tweens, OnLateFrame after them. The
  // defaults take the component off the frame's list, so an override must not call them.
  virtual void OnFrame() { wants_frames_ = false; }
  virtual void OnLateFrame() { wants_late_frames_ = false; }
  virtual void OnFocus(bool /*focused*/) {}
  // Just before the object ends; handles into it still work.
  virtual void OnDestroy() {}

 private:
  friend class Object;
  friend class Scene;

  void Create();
  void Refresh();
  void Destroy();

  Object* object_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool running_ = false;
  bool destroyed_ = false;
  bool had_first_frame_ = false;
  bool has_routines_ = false;
  bool wants_frames_ = true;
  bool wants_late_frames_ = true;
  uint8_t asleep_in_ = 0;  // The frame's lists that it left while not running.
  uint64_t serial_ = 0;    // Its place in the order of creation.
};

// Base of a component that templates can hold: it is copied, by its copy constructor, with its
// object. Handles to other objects must be looked up in OnCreate, or they would point at the model.
template <class Self, class Base = Component>
class Copyable : public Base {
 public:
  std::unique_ptr<Component> Copy() const override {
    return std::make_unique<Self>(static_cast<const Self&>(*this));
  }
};

}  // namespace glamlet
