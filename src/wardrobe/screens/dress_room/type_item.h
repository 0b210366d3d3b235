// A tab of the dressing room. Its tap opens one outfit slot.
#pragma once

#include "wardrobe/screens/dress_room/slot_tab.h"

namespace glamlet {

class TypeItem : public SlotTab {
 public:
  TypeItem(Object& ts, BigEquipType PosIndex);

  void SetShow(bool shown) { _obj->SetActive(shown); }
  void OnSelete() override;

 private:
  void InitUI();
  void ClickCallBack();

  const BigEquipType index;
};

}  // namespace glamlet
