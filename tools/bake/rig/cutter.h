// Cuts the layers of a drawing into the meshes of a rig's slots. Every mesh is made of squares of
// one grid, so layers with the same weights bend exactly alike and the halves of a sleeve meet.
#pragma once

#include <string>

#include "bake/rig/layered_drawing.h"
#include "bake/rig/rig.h"

namespace glamlet {

struct Cut {
  // The rig's bones and slots, with attachments on those that the drawing fills.
  SkeletonData skeleton;
  TexturePtr atlas;
};

// `density` is in pixels per unit.
Cut CutDrawing(const Rig& rig, const LayeredDrawing& drawing, const std::string& colourway,
               float density);

}  // namespace glamlet
