// Base of the components that place their object's children, in every frame before it is drawn.
// Inactive children leave no gap. The settings that all layouts have:
//
//     spacing: 20            or [x, y]
//     padding: 10            or [left, top, right, bottom]
//     align: center          left, center or right
//     valign: top            top, middle or bottom
//     fit: height            width, height or both: the object takes the size of its children
#pragma once

#include <span>

#include "engine/scene/component.h"
#include "engine/ui/axes.h"

namespace glamlet {

class Layout : public Component {
 public:
  // Places the children at once, after any layouts of their own.
  void Rebuild();
  // Brings an object's size up to date, if a layout or a text sets it.
  static void Settle(const Object& object);

  void Configure(Properties& properties) override;

 protected:
  virtual void Arrange(std::span<Object* const> children) = 0;

  // The object's rectangle within the padding.
  Rect Room() const { return object().rect().Inset(padding_); }
  // Fits the object to children that take `size` together, and gives the place for them.
  Rect MakeRoom(Vec2 size);
  // Puts the top left corner of a child at `top_left`, given the object's rectangle, which each
  // layout works out once: asking every child for its own climbs the tree to the root.
  static void Place(Object& child, Vec2 top_left, const Rect& object_rect);
  static Vec2 SizeOf(const Object& child, const Rect& object_rect) {
    return child.placement().LocalRect(object_rect).size();
  }

  Vec2 spacing_{0, 0};
  Vec2 alignment_{0.5f, 0.5f};

 private:
  void OnLateFrame() override { Rebuild(); }

  Insets padding_;
  Axes fit_;
};

}  // namespace glamlet
