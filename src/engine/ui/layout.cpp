/*
 * Sizes and places children from the innermost layout outwards. Rebuild settles each active child,
 * then passes them to the subclass's Arrange, which can use MakeRoom and Place.
 */
#include "engine/ui/layout.h"

#include "engine/scene/properties.h"
#include "engine/ui/text.h"

namespace glamlet {

void Layout::Rebuild() {
  std::vector<Object*> children;
  for (const auto& child : object().owned_children()) {
    if (!child->active()) continue;
    Settle(*child);
    children.push_back(child.get());
  }
  Arrange(children);
}

void Layout::Settle(const Object& object) {
  if (const Ref<Text> text = object.TryGet<Text>()) text->FitObject();
  if (const Ref<Layout> layout = object.TryGet<Layout>(); layout && layout->enabled()) {
    layout->Rebuild();
  }
}

void Layout::Configure(Properties& properties) {
  properties.Read("spacing", spacing_);
  properties.Read("padding", padding_);
  ReadAlignment(properties, alignment_);
  ReadFit(properties, fit_);
}

Rect Layout::MakeRoom(Vec2 size) {
  const Vec2 missing = size - Room().size();
  object().placement().extra_size += missing * Vec2(fit_.x, fit_.y);
  // Read again, since the fit may just have resized the object. With 300 units of room, children
  // taking 200 and alignment 0.5, the corner lies 50 in.
  const Rect room = Room();
  const Vec2 corner = room.min + (room.size() - size) * alignment_;
  return {corner, corner + size};
}

void Layout::Place(Object& child, Vec2 top_left, const Rect& object_rect) {
  Placement& placement = child.placement();
  // Goes from the wanted corner to the child's origin; the position then counts from its anchor.
  const Vec2 local = top_left - placement.LocalRect(object_rect).At({0, 1});
  placement.position = local - placement.AnchorPoint(object_rect);
}

}  // namespace glamlet
