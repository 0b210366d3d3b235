// Paints a draw list's textured triangles into a bitmap, since the content build has no GL.
#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/draw_list.h"

namespace glamlet {

// The list's coordinates are pixels of `canvas`, from its top left. A triangle takes the colour of
// its first corner.
void PaintMeshes(const DrawList& list, Bitmap& canvas);

}  // namespace glamlet
