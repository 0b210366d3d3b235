// A tab or a cell of the dressing room, as far as DressData needs to know it.
#pragma once

#include "foundation/ui/ui_item_base.h"

namespace glamlet {

class SelectableItem : public UiItemBase {
 public:
  // Brings its selected mark up to date.
  virtual void OnSelete() = 0;
};

}  // namespace glamlet
