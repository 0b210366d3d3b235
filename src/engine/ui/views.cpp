/*
 * Walks the object tree from the root, giving each object a View worked out from its parent's, to
 * draw the scene or to find the touch target under a point. Enter is the step that drawing, hit
 * testing and ViewOf share, so what is touched lies where it was drawn. Listing textures walks the
 * same tree but needs no views.
 */
#include "engine/ui/views.h"

#include "engine/core/faults.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"

namespace glamlet {
namespace {

constexpr float kFaintestAlpha = 1.f / 255;

View WholeCanvas() { return {.clip = Screen::Canvas()}; }

template <class Visit>
void ForEachVisual(const Object& object, Visit visit) {
  for (const auto& component : object.components()) {
    Visual* visual = component->AsVisual();
    if (visual && visual->enabled()) visit(*visual);
  }
}

// The parent's view is copied, so its clip, alpha and takes_touch carry down unless a visual
// changes them. The placement is applied first, so that Affect works on this object's own rect and
// transform.
View Enter(const Object& object, const View& parent) {
  View view = parent;
  view.to_canvas = parent.to_canvas * object.placement().ToParent(parent.rect);
  view.rect = object.placement().LocalRect(parent.rect);
  ForEachVisual(object, [&](const Visual& visual) { visual.Affect(view); });
  return view;
}

void DrawTree(const Object& object, const View& parent, DrawList& list) {
  if (!object.active()) return;
  const View view = Enter(object, parent);
  // Returning here skips the children as well, so a faded or fully clipped parent hides its whole
  // subtree.
  if (!IsVisible(view)) return;
  ForEachVisual(object, [&](Visual& visual) { Guarded([&] { visual.Draw(list, view); }); });
  for (const auto& child : object.owned_children()) DrawTree(*child, view, list);
}

Ref<TouchTarget> HitTree(const Object& object, const View& parent, Vec2 point) {
  if (!object.active()) return nullptr;
  const View view = Enter(object, parent);
  if (!IsVisible(view) || !view.takes_touch || !view.clip.Contains(point)) return nullptr;

  const auto& children = object.owned_children();
  // Later children are drawn over earlier ones, and children over their parent. The search
  // therefore runs backwards and tries the object itself last, which makes the first hit the
  // topmost.
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (Ref<TouchTarget> hit = HitTree(**child, view, point)) return hit;
  }
  Ref<TouchTarget> target = object.TryGet<TouchTarget>();
  if (!target || !target->enabled()) return nullptr;
  // The point is on the canvas but TouchArea is in the object's own space, so the point is brought
  // over by the inverse. IsVisible has already turned away collapsed transforms, which have none.
  return target->TouchArea(view.rect).Contains(view.to_canvas.Inverse() * point) ? target : nullptr;
}

void ListTextures(const Object& object, std::vector<const Texture*>& textures) {
  ForEachVisual(object, [&](const Visual& visual) { visual.ListTextures(textures); });
  for (const auto& child : object.owned_children()) ListTextures(*child, textures);
}

}  // namespace

// Recurses up to the root and applies Enter on the way back down, so the cost grows with the
// object's depth.
View ViewOf(const Object& object) {
  const Ref<Object> parent = object.parent();
  return Enter(object, parent ? ViewOf(*parent) : WholeCanvas());
}

bool IsVisible(const View& view) {
  return view.alpha >= kFaintestAlpha && !view.to_canvas.collapsed() && !view.clip.empty();
}

void DrawScene(DrawList& list) { DrawTree(Scene::Root(), WholeCanvas(), list); }

Ref<TouchTarget> HitTest(Vec2 point) { return HitTree(Scene::Root(), WholeCanvas(), point); }

std::vector<const Texture*> TexturesInScene() {
  std::vector<const Texture*> textures;
  ListTextures(Scene::Root(), textures);
  return textures;
}

}  // namespace glamlet
