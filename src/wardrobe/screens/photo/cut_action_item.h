// The cell of one pose on a photo screen.
#pragma once

#include "foundation/ui/ui_item_base.h"

namespace glamlet {

class CanvasGroup;

class CutActionItem : public UiItemBase {
 public:
  // `move` is a "MoveAnime" id.
  CutActionItem(Object& ts, int move, Action ClickCallBack);

  void Mark(int chosen_move);

 private:
  Ref<CanvasGroup> check;
  const int action;
};

}  // namespace glamlet
