/*
 * Shows one item and whether she has it on. SetDressItem has to come before Mark, which looks up
 * the slot of the current id. A tap changes nothing here: it broadcasts the id, and NewDressPanel
 * changes her look and marks the cells again.
 */
#include "wardrobe/screens/spare/new_dress_item.h"

#include "foundation/prelude.h"
#include "wardrobe/dress/dress_data.h"

namespace glamlet {

void NewDressItem::Init(Object& obj) {
  UiItemBase::Init(obj);
  imageItem.emplace(*Find("spr"));
  check = Find<CanvasGroup>("check");
  heart = Find<CanvasGroup>("heart");
  obj.Get<Button>()->OnClick(this, &NewDressItem::ClickSelf);
}

void NewDressItem::SetDressItem(int item) {
  Show();
  id = item;
  imageItem->SetItem(id);
  const bool for_the_show = DressData::Instance().PanelType == DressPanelType::OneLive;
  heart->SetAlpha(for_the_show && DressData::isGlamstage(id) ? 1 : 0);
}

void NewDressItem::Mark(const Look& worn) {
  // An empty slot gives null, which leaves the cell unchecked.
  const int* in_slot = worn.Find(SlotOf(id));
  check->SetAlpha(in_slot && *in_slot == id ? 1 : 0);
}

void NewDressItem::ClickSelf() {
  LumoSDK::EventCenter::Broadcast(CommonEventName::UpdateDressItem, id);
}

}  // namespace glamlet
