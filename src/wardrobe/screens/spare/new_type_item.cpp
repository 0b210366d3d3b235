/*
 * Stands for one slot and asks for it to be opened when tapped. The tab doesn't mark itself:
 * NewDressPanel hears the broadcast, sets CurChooseTypeIndex and calls OnSelete on its tabs, which
 * then compare it with CurSlotId.
 */
#include "wardrobe/screens/spare/new_type_item.h"

#include "foundation/prelude.h"
#include "wardrobe/player/fitment_ad_data.h"
#include "wardrobe/screens/spare/new_dress_panel.h"

namespace glamlet {

void NewTypeItem::Init(Object& obj) {
  // clickBtn is inherited from SlotTab, so the base goes first.
  SlotTab::Init(obj);
  clickBtn->OnClick(this, &NewTypeItem::ClickCallBack);
}

void NewTypeItem::SetItem(BigEquipType slot) {
  Show();
  CurSlotId = slot;
  ShowSlot(slot, AssetsPath::TypeItem);
}

void NewTypeItem::OnSelete() { MarkOpen(NewDressPanel::Ins().CurChooseTypeIndex == CurSlotId); }

void NewTypeItem::ClickCallBack() {
  FitmentADData::PlayDressInterAD();
  LumoSDK::EventCenter::Broadcast(CommonEventName::UpdateDressGroup, static_cast<int>(CurSlotId));
}

}  // namespace glamlet
