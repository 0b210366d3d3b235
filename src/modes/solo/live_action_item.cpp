/*
 * Draws a button for one move and, when tapped, broadcasts that move's id as an event. It doesn't
 * know who answers; OneLiveEndPanel listens for the same event and plays the move.
 */
#include "modes/solo/live_action_item.h"

#include "foundation/prelude.h"
#include "wardrobe/dress/dress_assets_path.h"
#include "wardrobe/dress/dress_enum_type.h"

namespace glamlet {
namespace {

SpritePtr DressSprite(const std::string& name) {
  return UiManager::_instance->LoadSprite(DressAssetsPath::DressUI + name);
}

}  // namespace

LiveActionItem::LiveActionItem(Object& ts) {
  UiItemBase::Init(ts);
  spr = Find<Image>("spr");
  ts.Get<Button>()->OnClick(this, &LiveActionItem::ClickCallBack);
  ts.Get<Image>()->SetSprite(DressSprite("live02_action01"));
}

void LiveActionItem::SetItem(int actionID) {
  // Kept for the tap, since ClickCallBack gets no argument; until SetItem runs it is 0.
  action = actionID;
  const int picture = GlobalExcelData::moveAnimeExcelData->GetImgID(action);
  spr->SetSprite(DressSprite(fmt::format("live_action{}", picture)));
}

void LiveActionItem::ClickCallBack() {
  LumoSDK::EventCenter::Broadcast(DressEnumType::PlayOneLiveEndAction, action);
}

}  // namespace glamlet
