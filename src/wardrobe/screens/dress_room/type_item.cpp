/*
 * Opens an outfit slot at a tap: the tab stores its slot in DressData as the open one, has the
 * tabs refreshed and broadcasts the slot.
 */
#include "wardrobe/screens/dress_room/type_item.h"

#include "foundation/prelude.h"
#include "wardrobe/dress/dress_assets_path.h"
#include "wardrobe/dress/dress_data.h"
#include "wardrobe/dress/dress_enum_type.h"
#include "wardrobe/player/fitment_ad_data.h"
#include "wardrobe/screens/dress_room/room_reports.h"

namespace glamlet {

TypeItem::TypeItem(Object& ts, BigEquipType PosIndex) : index(PosIndex) {
  Init(ts);
  clickBtn->OnClick(this, &TypeItem::ClickCallBack);
  InitUI();
}

void TypeItem::InitUI() {
  ShowSlot(index, fmt::format("{}{}/", DressAssetsPath::thumb, DressAssetsPath::DressType));
}

void TypeItem::OnSelete() { MarkOpen(DressData::Instance().currentOpenGroup == index); }

void TypeItem::ClickCallBack() {
  DressData& data = DressData::Instance();
  // A tap on the open tab stops here, without a report, a call for an advert or a new broadcast.
  if (data.currentOpenGroup == index) return;
  RoomReports::Tapped(static_cast<int>(index));
  FitmentADData::PlayDressInterAD();
  // OnSelete compares with this value, so it has to be set before the tabs are refreshed.
  data.currentOpenGroup = index;
  data.UpdateTypeItem();
  LumoSDK::EventCenter::Broadcast(DressEnumType::UpdateDressGroup, index);
}

}  // namespace glamlet
