// A tab of NewDressPanel.
#pragma once

#include "wardrobe/screens/dress_room/slot_tab.h"

namespace glamlet {

class NewTypeItem : public SlotTab {
 public:
  void Init(Object& obj) override;

  void SetItem(BigEquipType slot);
  void OnSelete() override;

 private:
  void ClickCallBack();

  // What a tap broadcasts and OnSelete compares with the panel's open slot. It is zero until
  // SetItem.
  BigEquipType CurSlotId{};
};

}  // namespace glamlet
