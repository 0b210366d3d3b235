// A button that asks her for one move during the performance. No screen has one.
#pragma once

#include "foundation/ui/ui_item_base.h"

namespace glamlet {

class Image;

class LiveActionItem : public UiItemBase {
 public:
  explicit LiveActionItem(Object& ts);

  // Takes a "MoveAnime" id.
  void SetItem(int actionID);

 private:
  void ClickCallBack();

  Ref<Image> spr;
  int action = 0;
};

}  // namespace glamlet
