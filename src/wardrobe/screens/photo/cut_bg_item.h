// The cell of one background on the photo screen. Some take an advert to unlock.
#pragma once

#include "foundation/ui/ui_item_base.h"

namespace glamlet {

class CanvasGroup;
struct BackImgExcelItem;

class CutBgItem : public UiItemBase {
 public:
  // `choose` runs at a tap, or after the advert if the background was locked.
  CutBgItem(Object& ts, const BackImgExcelItem& row, Action choose);

  void Mark(int chosen_id);

 private:
  void ClickCallBack();

  Ref<CanvasGroup> check;
  Ref<Object> adNode;
  const int bgID;
  const Action choose_;
};

}  // namespace glamlet
