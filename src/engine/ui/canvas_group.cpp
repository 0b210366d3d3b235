/*
 * Reads a group's fade and touch switch and folds them into the view.
 */
#include "engine/ui/canvas_group.h"

#include "engine/scene/properties.h"

namespace glamlet {

void CanvasGroup::Configure(Properties& properties) {
  properties.Read("alpha", alpha_);
  properties.Read("touch", takes_touch_);
}

void CanvasGroup::Affect(View& view) const {
  // Nested groups multiply: 0.5 inside 0.5 gives 0.25.
  view.alpha *= alpha_;
  view.takes_touch &= takes_touch_;
}

}  // namespace glamlet
