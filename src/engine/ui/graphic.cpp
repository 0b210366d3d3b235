/*
 * Reads tint and material into the fields that BrushFor and TintIn draw from.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/properties.h"

namespace glamlet {

void Graphic::Configure(Properties& properties) {
  properties.Read("color", color_);
  properties.ReadAsset("material", material_);
}

}  // namespace glamlet
