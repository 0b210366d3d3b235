// Base of the components that draw, or that change how the objects below them are seen.
#pragma once

#include <vector>

#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

namespace glamlet {

// How an object is seen, given everything above it.
struct View {
  Affine to_canvas;
  Rect rect;  // The object's own, around its pivot.
  Rect clip;  // On the canvas.
  float alpha = 1;
  bool takes_touch = true;
};

class Visual : public Component {
 public:
  Visual* AsVisual() final { return this; }

  // Changes the view of this object and of all below it.
  virtual void Affect(View& /*view*/) const {}
  virtual void Draw(DrawList& /*list*/, const View& /*view*/) {}
  // Names the textures that it shows, which a freeing pass then leaves on the GPU.
  virtual void ListTextures(std::vector<const Texture*>& /*textures*/) const {}
};

}  // namespace glamlet
