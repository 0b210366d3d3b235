/*
 * Translates between objects and their paths, and decides what counts as shown. The scene is read
 * as root, layers, panel roots and their descendants, and paths begin at the panel roots, so
 * FindByPath and PathOf both leave the layers out. IsShown rests on ViewOf for geometry and
 * clipping, and it decides which of several roots with one name a path means. AimAt turns the same
 * geometry into a point to touch.
 */
#include "player/sight.h"

#include <algorithm>
#include <ranges>

#include "engine/core/parse_number.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/views.h"
#include "foundation/ui/ui_base.h"
#include "foundation/ui/ui_manager.h"

namespace glamlet {
namespace {

constexpr std::string_view kBlockerName = "NotClick";

// The children of the scene's layers, bottom to top.
std::vector<Ref<Object>> Roots() {
  std::vector<Ref<Object>> roots;
  for (const auto& layer : Scene::Root().owned_children()) {
    for (const auto& root : layer->owned_children()) roots.emplace_back(*root);
  }
  return roots;
}

// True for the scene's root, its layers and the panel roots, which have at most two ancestors. A
// panel's child has three, and so gets a longer path.
bool IsRootOrAbove(const Object& object) {
  const Ref<Object> layer = object.parent();
  return !layer || !layer->parent() || !layer->parent()->parent();
}

Ref<Object> FindRoot(std::string_view name) {
  Ref<Object> found;
  for (const Ref<Object>& root : Roots()) {
    // A later root replaces the one found unless that would trade a shown one for a hidden one. Of
    // hidden, shown, hidden the second wins, and when all are hidden the last.
    if (root->name() == name && (!found || IsShown(*root) || !IsShown(*found))) found = root;
  }
  return found;
}

// An empty name, as in "A//B", finds nothing. Neither does a "#" with no valid number after it or
// with an index past the last child.
Ref<Object> FindChild(Object& parent, std::string_view name) {
  if (name.empty()) return nullptr;
  if (!name.starts_with('#')) return parent.TryFind(name);
  const int index = ParseNumber<int>(name.substr(1)).value_or(-1);
  const bool exists = index >= 0 && index < parent.child_count();
  return exists ? parent.child(index) : nullptr;
}

bool HasPlace(const Object& object, const View& view) {
  // Inside a scroll view its own position does not matter, since scrolling can bring it into view.
  // What matters is that the scroll view itself is shown, which leads outwards through nested
  // ones.
  if (const Ref<ScrollView> scroll = ScrollViewAround(object)) return IsShown(scroll->object());
  const Rect bounds = view.to_canvas.Bounds(view.rect);
  // An empty rectangle has no area to intersect, so its centre is tested instead.
  return bounds.empty() ? view.clip.Contains(bounds.center())
                        : !bounds.Intersection(view.clip).empty();
}

// Whether the object would count as shown even with nothing below it.
bool HasSubstance(const Object& object, const View& view) {
  const Ref<Graphic> graphic = object.TryGet<Graphic>();
  const bool faded = graphic && graphic->color().a <= 0;
  // A fully transparent graphic still counts when it takes touches.
  if (faded && !object.TryGet<TouchTarget>()) return false;
  // Texts and skeletons draw around their origin, whatever the size of their object.
  return !view.rect.empty() || (graphic && !object.TryGet<Image>());
}

bool TakesTouches(const Object& object) {
  return object.TryGet<TouchTarget>() ||
         std::ranges::any_of(object.owned_children(),
                             [](const auto& child) { return TakesTouches(*child); });
}

bool IsPanel(const Object& root) {
  return root.TryGet<UiBase>() || (root.name() != kBlockerName && TakesTouches(root));
}

}  // namespace

Ref<Object> FindByPath(std::string_view path) {
  Ref<Object> object;
  for (const auto step : std::views::split(path, '/')) {
    const std::string_view name(step.begin(), step.end());
    object = object ? FindChild(*object, name) : FindRoot(name);
    // Without this stop, the step after a missing one would be looked up among the roots.
    if (!object) break;
  }
  return object;
}

std::string PathOf(const Object& object) {
  if (IsRootOrAbove(object)) return object.name();
  const Object& parent = *object.parent();
  // Among the children Icon, Cell, Cell the last becomes "#2", its index among all siblings, and
  // Icon keeps its name.
  const bool has_namesake =
      std::ranges::count(parent.owned_children(), object.name(), &Object::name) > 1;
  return PathOf(parent) + "/" +
         (has_namesake ? "#" + std::to_string(object.sibling_index()) : object.name());
}

bool IsShown(const Object& object) {
  if (!object.active_in_scene()) return false;
  const View view = ViewOf(object);
  // A cell that clips itself has nothing left of its clip while it is scrolled away.
  View unclipped = view;
  unclipped.clip = Screen::Canvas();
  if (!IsVisible(unclipped)) return false;
  // An object with substance of its own is judged by its own place alone. Only one without it
  // depends on its children.
  if (HasSubstance(object, view)) return HasPlace(object, view);
  return std::ranges::any_of(object.owned_children(),
                             [](const auto& child) { return IsShown(*child); });
}

bool IsShown(std::string_view path) {
  const Ref<Object> object = FindByPath(path);
  return object && IsShown(*object);
}

std::vector<std::string> ShownPanels() {
  std::vector<std::string> names;
  for (const Ref<Object>& root : Roots()) {
    if (IsPanel(*root) && IsShown(*root)) names.push_back(root->name());
  }
  return names;
}

bool IsBlockerUp() { return UiManager::_instance->blocks_input(); }

// Relies on a fixed nesting of scroll view, viewport and content. It climbs until an ancestor is
// the content of the scroll view two levels above it, so parts outside the content, such as a
// scroll bar, do not count.
Ref<ScrollView> ScrollViewAround(const Object& object) {
  for (Ref<Object> above = object.parent(); above; above = above->parent()) {
    const Ref<Object> viewport = above->parent();
    const Ref<Object> holder = viewport ? viewport->parent() : nullptr;
    const Ref<ScrollView> scroll = holder ? holder->TryGet<ScrollView>() : nullptr;
    if (scroll && scroll->content() == above) return scroll;
  }
  return nullptr;
}

Rect CanvasBounds(const Object& object) {
  const View view = ViewOf(object);
  return view.to_canvas.Bounds(view.rect);
}

Vec2 AimAt(const Object& object) {
  const Rect bounds = CanvasBounds(object);
  const Rect seen = bounds.Intersection(ViewOf(object).clip);
  // For an object from 0 to 100 that is clipped at 40, the centre at 50 is hidden and the aim is
  // 20. Clipped at 60, it stays 50. With nothing in view, it is the plain centre.
  const bool centre_is_hidden = !seen.empty() && !seen.Contains(bounds.center());
  return Screen::FromCanvas(centre_is_hidden ? seen.center() : bounds.center());
}

Vec2 FlipVertically(Vec2 screen_position) {
  return {screen_position.x, Screen::height() - screen_position.y};
}

}  // namespace glamlet
