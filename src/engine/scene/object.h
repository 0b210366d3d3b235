// A node of the scene: a named rectangle that owns its children and its components. Later siblings
// are drawn over earlier ones.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/placement.h"

namespace glamlet {

class Component;

class Object final : public Owner {
 public:
  // An object outside the scene, as in a template. Its components get no call-ins.
  explicit Object(std::string name);
  ~Object() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // The names from the scene's root down to here, joined by "/".
  std::string Path() const;

  // An inactive object and all below it are not drawn, touched or updated; their routines end.
  bool active() const { return active_; }
  bool active_in_scene() const { return active_in_scene_; }
  void SetActive(bool active);

  // Ends the object and all below it at once. The memory is freed at the end of the frame, so a
  // handler may destroy its own panel.
  void Destroy();

  // The tree.
  Ref<Object> parent() const { return parent_ ? Ref<Object>(*parent_) : nullptr; }
  int child_count() const { return static_cast<int>(children_.size()); }
  Ref<Object> child(int index) const;
  // A snapshot, safe to walk while the tree changes.
  std::vector<Ref<Object>> Children() const;
  Ref<Object> AddChild(std::string name);
  // Adds a copy of `model` and all below it as the last child. Handlers and the game's own
  // components are not copied.
  Ref<Object> AddCopyOf(const Object& model);
  // Becomes the last child of `parent`, with its placement unchanged.
  void SetParent(Object& parent);
  int sibling_index() const;
  void SetSiblingIndex(int index);
  void BringToFront();

  // Lookup. A path is child names joined by "/". Find and Get throw when there is no such thing.
  Ref<Object> TryFind(std::string_view path);
  Ref<Object> Find(std::string_view path);
  template <class T>
  Ref<T> Find(std::string_view path) {
    return Find(path)->Get<T>();
  }
  template <class T>
  Ref<T> TryGet() const {
    for (const auto& component : components_) {
      if (IsA<T>(*component)) return static_cast<T&>(*component);
    }
    return nullptr;
  }
  template <class T>
  Ref<T> Get() const {
    Ref<T> component = TryGet<T>();
    if (!component) ThrowMissingComponent(typeid(T));
    return component;
  }

  template <class T, class... Args>
  Ref<T> Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    Ref<T> added = *component;
    Attach(std::move(component));
    return added;
  }
  template <class T>
  Ref<T> GetOrAdd() {
    Ref<T> component = TryGet<T>();
    return component ? component : Add<T>();
  }
  void Attach(std::unique_ptr<Component> component);

  // Geometry. The anchored position counts from the anchors, the local one from the parent's
  // pivot, the canvas one from the screen's centre; the world position is that in world units.
  Placement& placement() { return placement_; }
  const Placement& placement() const { return placement_; }
  Vec2 anchored_position() const { return placement_.position; }
  void SetAnchoredPosition(Vec2 position) { placement_.position = position; }
  Vec2 local_position() const;
  void SetLocalPosition(Vec2 position);
  Vec2 canvas_position() const { return ToCanvas().origin; }
  void SetCanvasPosition(Vec2 position);
  Vec2 world_position() const;
  void SetWorldPosition(Vec2 position);
  Vec2 scale() const { return placement_.scale; }
  void SetScale(Vec2 scale) { placement_.scale = scale; }
  void SetScale(float scale) { placement_.scale = {scale, scale}; }
  void SetRotation(float degrees) { placement_.rotation = degrees; }
  // The rectangle around the object's own pivot.
  Rect rect() const { return placement_.LocalRect(ParentRect()); }
  Vec2 size() const { return rect().size(); }
  void SetSize(Vec2 size) { placement_.extra_size += size - this->size(); }
  Affine ToCanvas() const;

  // For the engine's own walks, which call no game code and so may skip the snapshot.
  const std::vector<std::unique_ptr<Object>>& owned_children() const { return children_; }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Scene;

  Rect ParentRect() const { return parent_ ? parent_->rect() : Rect{}; }
  std::unique_ptr<Object> CopyTree() const;
  Ref<Object> Adopt(std::unique_ptr<Object> child);
  std::unique_ptr<Object> LeaveParent();
  void CollectComponents(std::vector<Ref<Component>>& found) const;
  void InheritActivity();
  void RefreshComponents();
  void EndTree();
  [[noreturn]] void ThrowMissingComponent(const std::type_info& type) const;

  // Whether `component` is a T. A dynamic_cast that fails compares the names of every class it
  // passes, hundreds of instructions, and layouts ask it of each child in every frame; so each
  // thread asks it once for each class.
  template <class T, class Part>
  static bool IsA(Part& component) {
    thread_local std::unordered_map<const std::type_info*, bool> answers;
    const auto [answer, is_new] = answers.try_emplace(&typeid(component), false);
    if (is_new) answer->second = dynamic_cast<T*>(&component) != nullptr;
    return answer->second;
  }

  std::string name_;
  Placement placement_;
  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool active_ = true;
  bool in_scene_ = false;
  bool active_in_scene_ = false;
};

}  // namespace glamlet
