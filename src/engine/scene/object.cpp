/*
 * Keeps a tree of nodes that own their children, and settles its flags before any component hears
 * of a change. New children, copies and moved objects all end in Adopt, which links them to the
 * parent, passes activity down and then makes the call-ins. Destroy goes the other way: the
 * call-ins come first, while the tree is whole, then the handles end, and the memory goes to the
 * scene to be freed later. Positions are worked out from the parents on each request.
 */
#include "engine/scene/object.h"

#include <algorithm>

#include "engine/core/error.h"
#include "engine/core/type_name.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"

namespace glamlet {

Object::Object(std::string name) : name_(std::move(name)) {}

Object::~Object() = default;

std::string Object::Path() const {
  // In the scene the topmost object is left out: a "Menu" right below the root has the path
  // "Menu". Outside the scene the top's name is part of the path.
  const bool is_top = !parent_ || (in_scene_ && !parent_->parent_);
  return is_top ? name_ : parent_->Path() + "/" + name_;
}

void Object::SetActive(bool active) {
  if (std::exchange(active_, active) == active) return;
  InheritActivity();
  RefreshComponents();
}

void Object::Destroy() {
  if (!alive()) return;
  std::vector<Ref<Component>> components;
  CollectComponents(components);
  for (const Ref<Component>& component : components) {
    if (component) component->Destroy();
  }
  if (!alive()) return;  // One of them destroyed this object or an ancestor.
  EndTree();
  // An object without a parent is ended but not freed here, as its owner is elsewhere.
  if (parent_) Scene::FreeLater(LeaveParent());
}

Ref<Object> Object::child(int index) const {
  if (index < 0 || index >= child_count()) throw Error("'{}' has no child #{}", Path(), index);
  return *children_[index];
}

std::vector<Ref<Object>> Object::Children() const {
  std::vector<Ref<Object>> snapshot;
  snapshot.reserve(children_.size());
  for (const auto& child : children_) snapshot.emplace_back(*child);
  return snapshot;
}

Ref<Object> Object::AddChild(std::string name) {
  return Adopt(std::make_unique<Object>(std::move(name)));
}

Ref<Object> Object::AddCopyOf(const Object& model) { return Adopt(model.CopyTree()); }

void Object::SetParent(Object& parent) {
  if (!alive() || !parent_) throw Error("'{}' cannot be moved", Path());
  // The walk starts at the new parent itself. Under its own descendant, the object would end up
  // owning itself, cut off from the tree.
  for (const Object* above = &parent; above; above = above->parent_) {
    if (above == this) throw Error("'{}' cannot be moved into itself", Path());
  }
  parent.Adopt(LeaveParent());
}

int Object::sibling_index() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin();
}

void Object::SetSiblingIndex(int index) {
  if (!parent_) return;
  // Leaving clears parent_, so the parent is kept here and set again below. Activity stays the
  // same, so no call-in is due.
  Object& parent = *parent_;
  std::unique_ptr<Object> self = LeaveParent();
  // The index counts among the siblings without this object, which has just left. Of A, B, C,
  // moving A to 1 gives B, A, C; 2 or more puts it last.
  const int place = std::clamp(index, 0, parent.child_count());
  parent.children_.insert(parent.children_.begin() + place, std::move(self));
  parent_ = &parent;
}

void Object::BringToFront() {
  if (parent_) SetSiblingIndex(parent_->child_count());
}

Ref<Object> Object::TryFind(std::string_view path) {
  if (path.empty()) return *this;
  const size_t slash = path.find('/');
  const std::string_view name = path.substr(0, slash);
  for (const auto& child : children_) {
    // The first child of that name decides: if the rest of the path is missing below it, later
    // namesakes are not tried.
    if (child->name_ == name)
      return child->TryFind(slash == path.npos ? "" : path.substr(slash + 1));
  }
  return nullptr;
}

Ref<Object> Object::Find(std::string_view path) {
  Ref<Object> found = TryFind(path);
  if (!found) throw Error("'{}' has no child '{}'", Path(), path);
  return found;
}

void Object::Attach(std::unique_ptr<Component> component) {
  Component& attached = *components_.emplace_back(std::move(component));
  attached.object_ = this;
  if (!alive()) return attached.EndLife();
  if (!in_scene_) return;
  attached.Create();
  attached.Refresh();
}

Vec2 Object::local_position() const {
  // A parent 200 wide with a centred pivot spans -100 to 100. Both anchors at its right edge give
  // 100, and a position of -30 then makes 70.
  return placement_.AnchorPoint(ParentRect()) + placement_.position;
}

void Object::SetLocalPosition(Vec2 position) {
  placement_.position = position - placement_.AnchorPoint(ParentRect());
}

void Object::SetCanvasPosition(Vec2 position) {
  const Vec2 local = parent_ ? parent_->ToCanvas().Inverse() * position : position;
  // ToCanvas adds the animation's shift, so it is taken off here. For a local target of 100 and a
  // shift of 20, the local position becomes 80 and the object shows at 100.
  SetLocalPosition(local - placement_.shift);
}

Vec2 Object::world_position() const { return canvas_position() / Screen::WorldUnit(); }

void Object::SetWorldPosition(Vec2 position) { SetCanvasPosition(position * Screen::WorldUnit()); }

Affine Object::ToCanvas() const {
  const Affine to_parent = placement_.ToParent(ParentRect());
  return parent_ ? parent_->ToCanvas() * to_parent : to_parent;
}

std::unique_ptr<Object> Object::CopyTree() const {
  auto copy = std::make_unique<Object>(name_);
  copy->placement_ = placement_;
  copy->active_ = active_;
  for (const auto& component : components_) {
    // The copy is outside the scene, so Attach makes no call-ins yet; they come once the finished
    // tree is adopted by an object in the scene.
    if (auto copied = component->Copy()) copy->Attach(std::move(copied));
  }
  for (const auto& child : children_) copy->Adopt(child->CopyTree());
  return copy;
}

Ref<Object> Object::Adopt(std::unique_ptr<Object> child) {
  if (!alive()) throw Error("'{}' cannot be added to the destroyed '{}'", child->name_, name_);
  Object& adopted = *children_.emplace_back(std::move(child));
  adopted.parent_ = this;
  if (in_scene_) {
    adopted.InheritActivity();
    adopted.RefreshComponents();
  }
  return adopted;
}

std::unique_ptr<Object> Object::LeaveParent() {
  const auto place = parent_->children_.begin() + sibling_index();
  // Ownership is taken out before the slot is erased, or erasing it would delete this object.
  std::unique_ptr<Object> self = std::move(*place);
  std::exchange(parent_, nullptr)->children_.erase(place);
  return self;
}

void Object::CollectComponents(std::vector<Ref<Component>>& found) const {
  for (const auto& component : components_) found.emplace_back(*component);
  for (const auto& child : children_) child->CollectComponents(found);
}

void Object::InheritActivity() {
  // An object without a parent keeps its own flag, and that value spreads to all below it.
  if (parent_) in_scene_ = parent_->in_scene_;
  active_in_scene_ = in_scene_ && active_ && (!parent_ || parent_->active_in_scene_);
  for (const auto& child : children_) child->InheritActivity();
}

// Call-ins may change the tree, so they are made from a snapshot, once its state is settled.
void Object::RefreshComponents() {
  if (!in_scene_) return;
  std::vector<Ref<Component>> components;
  CollectComponents(components);
  // The whole snapshot is created before any of it is refreshed, so an OnEnable made below can
  // rely on the OnCreate of the others. Create returns at once for components that have been
  // through it, so a move or a switch does not repeat it.
  for (const Ref<Component>& component : components) {
    if (component) component->Create();
  }
  for (const Ref<Component>& component : components) {
    if (component) component->Refresh();
  }
}

void Object::EndTree() {
  EndLife();
  in_scene_ = active_in_scene_ = false;
  for (const auto& component : components_) component->EndLife();
  for (const auto& child : children_) child->EndTree();
}

void Object::ThrowMissingComponent(const std::type_info& type) const {
  throw Error("'{}' has no {}", Path(), TypeName(type));
}

}  // namespace glamlet
