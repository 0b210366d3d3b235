// The walks over the scene that work out how each object is seen.
#pragma once

#include "engine/ui/touch_target.h"
#include "engine/ui/visual.h"

namespace glamlet {

View ViewOf(const Object& object);
// False when the view has faded, shrunk or been clipped to nothing.
bool IsVisible(const View& view);

// Adds everything visible in the scene, bottom to top.
void DrawScene(DrawList& list);
// The topmost target at a point of the canvas, or an empty handle.
Ref<TouchTarget> HitTest(Vec2 point);
// The textures of all live objects, shown or hidden.
std::vector<const Texture*> TexturesInScene();

}  // namespace glamlet
