/*
 * Lets the player try items on, slot by slot, and keep or drop the result. Tabs and cells only
 * broadcast their taps; the listeners added in Init bring them here, to SetChooseTypeIndex and
 * UpdateClickDressitem. Each change of look is followed by MarkWorn, which brings the checks into
 * line with what she wears. Nothing is stored until Save, and Leave goes back to the stored look.
 */
#include "wardrobe/screens/spare/new_dress_panel.h"

#include "foundation/prelude.h"
#include "progression/main/ui_main.h"
#include "wardrobe/dress/dress_data.h"
#include "wardrobe/dress/dress_enum_type.h"
#include "wardrobe/dress/dress_tools.h"
#include "wardrobe/screens/dress_room/room_rules.h"
#include "wardrobe/screens/dress_room/trying_on.h"

namespace glamlet {
namespace {

using LumoSDK::EventCenter;

const SpineItemData& Worn() { return DressData::Instance().GetSpine().spineData; }

}  // namespace

void NewDressPanel::Init(Object& obj) {
  Panel::Init(obj);
  podium_ = Find("podium");
  Find<Button>("backBtn")->OnClick(this, &NewDressPanel::Leave);
  Find<Button>("resetBtn")->OnClick(this, &NewDressPanel::Reset);
  Find<Button>("randomBtn")->OnClick(this, &NewDressPanel::Shuffle);
  Find<Button>("saveBtn")->OnClick(this, &NewDressPanel::Save);
  // The scene has to hold TypeItem0 to TypeItem13 and DressItem0 to DressItem34, because what Find
  // returns is used unchecked.
  for (size_t i = 0; i < kTabs; ++i) {
    TypeItemList[i].Init(*Find(fmt::format("DressType/Viewport/Content/TypeItem{}", i)));
  }
  for (size_t i = 0; i < kCells; ++i) {
    CurDressItemList[i].Init(*Find(fmt::format("ItemScroll/Viewport/Content/DressItem{}", i)));
  }
  EventCenter::AddListener(CommonEventName::UpdateDressGroup, this,
                           &NewDressPanel::SetChooseTypeIndex);
  EventCenter::AddListener(CommonEventName::UpdateDressItem, this,
                           &NewDressPanel::UpdateClickDressitem);
}

void NewDressPanel::SetShow() {
  Show();
  SetPanelFirst();
  UiMain::Ins().HideAni();
  TryingOn::StandOn(*podium_);
  const auto& slots = GlobalExcelData::slotExcelData->items;
  for (size_t i = 0; i < kTabs; ++i) {
    // With 12 slots in the table, tabs 12 and 13 are hidden. Slots beyond the fourteenth get no
    // tab.
    i < slots.size() ? TypeItemList[i].SetItem(BigEquipType{slots[i].id}) : TypeItemList[i].Hide();
  }
  SetChooseTypeIndex(static_cast<int>(BigEquipType::Body));
}

void NewDressPanel::Hide() {
  // The podium was lent out by StandOn, and has to be back under the panel to be hidden with it.
  podium_->SetParent(*_obj);
  Panel::Hide();
}

void NewDressPanel::SetChooseTypeIndex(int slot_id) {
  // This has to be set before the loop, since each tab compares its own slot with it. Likewise the
  // cells need their new ids before MarkWorn.
  CurChooseTypeIndex = BigEquipType{slot_id};
  for (NewTypeItem& tab : TypeItemList) tab.OnSelete();
  FillCells(slot_id);
  MarkWorn();
  DressTools::PlayMainBodyScale(FramingFor(CurChooseTypeIndex));
}

void NewDressPanel::FillCells(int slot_id) {
  size_t filled = 0;
  for (const DressUpExcelItem* item : DressData::OfferedItems()) {
    // Once all 35 cells are taken, further items of the slot are passed over.
    if (item->SlotID != slot_id || filled == kCells) continue;
    CurDressItemList[filled++].SetDressItem(item->id);
  }
  for (size_t i = filled; i < kCells; ++i) CurDressItemList[i].Hide();
  Find("hint")->SetActive(filled == 0);
  // Back to the start of the list, or a new slot would open wherever the last one had been
  // scrolled to.
  Find<ScrollView>("ItemScroll")->content()->SetAnchoredPosition({0, 0});
}

// It asks her look, which unlike a list of taps knows what one item has pushed another out of.
void NewDressPanel::UpdateClickDressitem(int item) {
  Worn().GetDressItemID(SlotOf(item)) == item ? TryingOn::TakeOff(item) : TryingOn::PutOn(item);
  // One tap can change several cells, as when the new item pushes out another.
  MarkWorn();
  EventCenter::Broadcast(DressEnumType::PlayBodyDressAni);
}

void NewDressPanel::MarkWorn() {
  for (NewDressItem& cell : CurDressItemList) cell.Mark(Worn().DressBodyDataDic);
}

void NewDressPanel::Reset() {
  TryingOn::DefaultLook();
  MarkWorn();
}

void NewDressPanel::Shuffle() {
  TryingOn::RandomLook();
  MarkWorn();
}

void NewDressPanel::Save() {
  // Saving has to come first, since Leave puts her back in the saved look, which is then the one
  // just made.
  DressData::Instance().SaveDressBody();
  Leave();
}

void NewDressPanel::Leave() {
  TryingOn::BackToSavedLook();
  DressTools::PlayMainBodyScale(Framing::kNormal);
  UiMain::Ins().roleItem.Show();
  UiMain::Ins().ShowUi();
  Hide();
}

}  // namespace glamlet
