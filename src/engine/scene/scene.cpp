#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/core/error.h"
#include "engine/core/faults.h"

namespace glamlet {

// The components that one call-in goes to, in order of creation. One that is not running when a
// walk ends leaves the list, and comes back to its place when it runs again: a screen keeps
// thousands of hidden components, which would otherwise be looked at twice in every frame.
class Scene::CallList {
 public:
  explicit CallList(CallKind kind) : kind_(kind) {}

  void Enlist(Component& component) { entries_.push_back({component.serial_, component}); }
  void Return(Component& component) {
    component.asleep_in_ &= ~kind_;
    returned_.push_back({component.serial_, component});
  }

  // Calls `call` for each running component. What is enlisted or returned during the walk is
  // reached in the same walk when it comes after the component being called.
  template <class Call>
  void Walk(Call call) {
    for (size_t i = 0;; ++i) {
      if (!returned_.empty()) i += TakeBackReturned(i);
      if (i >= entries_.size()) return;
      Component* component = entries_[i].component.get();
      if (component && component->running_) call(*component);
    }
  }

  // Drops the components that are gone or no longer `wanted`; those not running fall asleep.
  template <class Wanted>
  void Prune(Wanted wanted) {
    std::erase_if(entries_, [this, wanted](const Entry& entry) {
      Component* component = entry.component.get();
      if (!component || !wanted(*component)) return true;
      if (component->running_) return false;
      component->asleep_in_ |= kind_;
      return true;
    });
  }

 private:
  struct Entry {
    uint64_t serial;
    Ref<Component> component;
  };

  // Merges the returned components back in order, and tells how many of them went before
  // `next`, the index of the first entry not yet walked.
  size_t TakeBackReturned(size_t next) {
    std::ranges::sort(returned_, {}, &Entry::serial);
    const uint64_t walked_up_to = next == 0 ? 0 : entries_[next - 1].serial;
    const auto before = std::ranges::count_if(
        returned_, [walked_up_to](const Entry& entry) { return entry.serial < walked_up_to; });
    const auto old_end = static_cast<std::ptrdiff_t>(entries_.size());
    std::ranges::move(returned_, std::back_inserter(entries_));
    returned_.clear();
    std::inplace_merge(entries_.begin(), entries_.begin() + old_end, entries_.end(),
                       [](const Entry& a, const Entry& b) { return a.serial < b.serial; });
    return static_cast<size_t>(before);
  }

  CallKind kind_;
  std::vector<Entry> entries_;   // By serial.
  std::vector<Entry> returned_;  // Running again since the last walk, in any order.
};

namespace {

std::unique_ptr<Object> scene_root;
std::vector<std::unique_ptr<Object>> destroyed_objects;

}  // namespace

Scene::CallList& Scene::Listeners(CallKind kind) {
  static CallList awaiting_first_frame(kFirstFrame);
  static CallList frame_listeners(kFrames);
  static CallList late_frame_listeners(kLateFrames);
  switch (kind) {
    case kFirstFrame:
      return awaiting_first_frame;
    case kFrames:
      return frame_listeners;
    case kLateFrames:
      return late_frame_listeners;
  }
  throw Error("There is no list of components {}", static_cast<int>(kind));
}

Object& Scene::Root() {
  if (!scene_root) {
    scene_root = std::make_unique<Object>("Scene");
    scene_root->in_scene_ = scene_root->active_in_scene_ = true;
  }
  return *scene_root;
}

void Scene::RunFirstFrames() {
  // What a first frame creates has its own first frame in the same walk.
  CallList& awaiting_first_frame = Listeners(kFirstFrame);
  awaiting_first_frame.Walk([](Component& component) {
    component.had_first_frame_ = true;
    Guarded([&component] { component.OnFirstFrame(); });
  });
  awaiting_first_frame.Prune(
      [](const Component& component) { return !component.had_first_frame_; });
}

void Scene::RunFrames() {
  CallEach(Listeners(kFrames), &Component::OnFrame, &Component::wants_frames_);
}

void Scene::RunLateFrames() {
  // What was created during this frame is laid out and posed before it is first drawn.
  RunFirstFrames();
  CallEach(Listeners(kLateFrames), &Component::OnLateFrame, &Component::wants_late_frames_);
}

void Scene::TellFocus(bool focused) {
  for (const Ref<Component>& component : AllComponents()) {
    if (component && component->running_) Guarded([&] { component->OnFocus(focused); });
  }
}

void Scene::FreeDestroyed() {
  // A destructor may destroy more.
  while (!destroyed_objects.empty()) std::exchange(destroyed_objects, {});
}

void Scene::Clear() {
  Root().Destroy();
  FreeDestroyed();
  scene_root.reset();
}

std::vector<Ref<Component>> Scene::AllComponents() {
  std::vector<Ref<Component>> components;
  Root().CollectComponents(components);
  return components;
}

void Scene::Enlist(Component& component) {
  static uint64_t enlisted = 0;
  component.serial_ = enlisted++;
  for (const CallKind kind : kCallKinds) Listeners(kind).Enlist(component);
}

void Scene::Wake(Component& component) {
  for (const CallKind kind : kCallKinds) {
    if (component.asleep_in_ & kind) Listeners(kind).Return(component);
  }
}

void Scene::FreeLater(std::unique_ptr<Object> destroyed) {
  destroyed_objects.push_back(std::move(destroyed));
}

void Scene::CallEach(CallList& list, void (Component::*call_in)(), bool Component::*wanted) {
  list.Walk([call_in](Component& component) {
    if (component.had_first_frame_) Guarded([&component, call_in] { (component.*call_in)(); });
  });
  list.Prune([wanted](const Component& component) { return component.*wanted; });
}

}  // namespace glamlet
