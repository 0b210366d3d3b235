/*
 * Maps the words of shared settings to values, with one table for each key.
 */
#include "engine/ui/axes.h"

#include "engine/scene/properties.h"

namespace glamlet {

void ReadDirection(Properties& properties, Axis& direction) {
  properties.ReadChoice<Axis>("direction", direction,
                              {{"horizontal", kHorizontal}, {"vertical", kVertical}});
}

void ReadAlignment(Properties& properties, Vec2& alignment) {
  properties.ReadChoice<float>("align", alignment.x, {{"left", 0}, {"center", 0.5f}, {"right", 1}});
  // Y points up, so bottom is 0 and top is 1.
  properties.ReadChoice<float>("valign", alignment.y,
                               {{"bottom", 0}, {"middle", 0.5f}, {"top", 1}});
}

void ReadFit(Properties& properties, Axes& fit) {
  // An explicit none clears both axes, unlike an absent key.
  properties.ReadChoice<Axes>(
      "fit", fit,
      {{"none", {}}, {"width", {.x = true}}, {"height", {.y = true}}, {"both", {true, true}}});
}

}  // namespace glamlet
