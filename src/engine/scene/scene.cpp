#include "engine/scene/scene.h"

#include "engine/core/faults.h"

namespace glamlet {
namespace {

std::unique_ptr<Object> scene_root;
std::vector<std::unique_ptr<Object>> destroyed_objects;

// Each in order of creation.
std::vector<Ref<Component>> awaiting_first_frame;
std::vector<Ref<Component>> frame_listeners;
std::vector<Ref<Component>> late_frame_listeners;

}  // namespace

Object& Scene::Root() {
  if (!scene_root) {
    scene_root = std::make_unique<Object>("Scene");
    scene_root->in_scene_ = scene_root->active_in_scene_ = true;
  }
  return *scene_root;
}

void Scene::RunFirstFrames() {
  // By index: what a first frame creates has its own first frame in the same walk.
  for (size_t i = 0; i < awaiting_first_frame.size(); ++i) {
    Component* component = awaiting_first_frame[i].get();
    if (!component || !component->running_) continue;
    component->had_first_frame_ = true;
    Guarded([component] { component->OnFirstFrame(); });
  }
  std::erase_if(awaiting_first_frame, [](const Ref<Component>& component) {
    return !component || component->had_first_frame_;
  });
}

void Scene::RunFrames() {
  CallEach(frame_listeners, &Component::OnFrame, &Component::wants_frames_);
}

void Scene::RunLateFrames() {
  // What was created during this frame is laid out and posed before it is first drawn.
  RunFirstFrames();
  CallEach(late_frame_listeners, &Component::OnLateFrame, &Component::wants_late_frames_);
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
  awaiting_first_frame.emplace_back(component);
  frame_listeners.emplace_back(component);
  late_frame_listeners.emplace_back(component);
}

void Scene::FreeLater(std::unique_ptr<Object> destroyed) {
  destroyed_objects.push_back(std::move(destroyed));
}

void Scene::CallEach(std::vector<Ref<Component>>& list, void (Component::*call_in)(),
                     bool Component::*wanted) {
  for (size_t i = 0; i < list.size(); ++i) {
    Component* component = list[i].get();
    if (!component || !component->running_ || !component->had_first_frame_) continue;
    Guarded([component, call_in] { (component->*call_in)(); });
  }
  std::erase_if(list, [wanted](const Ref<Component>& component) {
    return !component || !((*component).*wanted);
  });
}

}  // namespace glamlet
