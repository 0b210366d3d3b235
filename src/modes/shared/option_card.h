// A card that offers one outfit piece, in the strip of a show or an order. A mode derives its own
// card to say whom a tap is for.
#pragma once

#include "foundation/ui/ui_item_base.h"
#include "wardrobe/avatar/image_item.h"

namespace glamlet {

class Button;

class OptionCard : public UiItemBase {
 public:
  OptionCard(Object& ts, int PosIndex);

  // Shows the piece, not selected. No card is behind an advert, whatever `isad` says.
  virtual void SetItem(int DressId, int isad);
  virtual void SetSelect(bool select);
  virtual void ClickChoose() = 0;

  const int index;  // From 0, on the left.

 private:
  ImageItem icon;
  Ref<Button> Bt_Choose;
  Ref<Object> selectobj;
  Ref<Object> ad;
};

}  // namespace glamlet
