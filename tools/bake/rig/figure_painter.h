// Paints her, dressed and posed, with the meshes and the skeleton code that the game uses.
#pragma once

#include "bake/rig/wardrobe.h"

namespace glamlet {

struct Figure {
  Look look;
  Pose pose;
  bool mirrored = false;
  bool shadow = true;
};

// Paints over `canvas`, which shows `area` in the coordinates of the body's drawing.
void PaintFigure(const Wardrobe& wardrobe, const Figure& figure, const Rect& area, Bitmap& canvas);

}  // namespace glamlet
