/*
 * Runs one cell of the dressing room's tray, from its binding to an entry until it is cleaned for
 * reuse. InitItem finds the object's parts afresh and fills the cell as a skin colour or an item,
 * depending on the open tab. A tap asks for an advert while the advert badge shows, and otherwise
 * changes the look through TryingOn and broadcasts the change. A watched advert comes back to a
 * static method, which looks for the item among the cells then listed.
 */
#include "wardrobe/screens/dress_room/dress_item.h"

#include "foundation/app/game_main.h"
#include "foundation/prelude.h"
#include "progression/shop/ui_shop.h"
#include "services/ads/ads_controller.h"
#include "wardrobe/avatar/spine_peo_ple_item.h"
#include "wardrobe/dress/dress_data.h"
#include "wardrobe/dress/dress_enum_type.h"
#include "wardrobe/player/fitment_ad_data.h"
#include "wardrobe/screens/dress_room/room_reports.h"
#include "wardrobe/screens/dress_room/trying_on.h"

namespace glamlet {
namespace {

using LumoSDK::EventCenter;

// Both the length of one cell's entry and the delay between neighbours.
constexpr float kEntrySeconds = 0.02f;
constexpr char kGroupWithDailyHints[] = "A";

bool HasThemeHeart(int item) {
  const DressPanelType mode = DressData::Instance().PanelType;
  if (mode == DressPanelType::OneLive) return DressData::isGlamstage(item);
  return mode == DressPanelType::Ootd &&
         FitmentADData::Instance().PlayerAB() == kGroupWithDailyHints &&
         DressData::isOOtdDress(item);
}

const char* AdvertPlacement() {
  const DressPanelType mode = DressData::Instance().PanelType;
  if (mode == DressPanelType::OneLive) return "直播激励广告";
  return mode == DressPanelType::Ootd ? "今日穿搭激励广告" : "换装激励广告";
}

}  // namespace

void DressItem::InitItem(Object& ts, int dressID, int PosIndex) {
  Init(ts);
  index = PosIndex;
  id = dressID;
  Show();

  spr = Find<Image>("spr");
  imageItem.emplace(spr->object());
  zanDi = Find("zanDi");
  checkDi = Find("check");
  ad = Find("ad");
  heart = Find("heart");
  HideBadges();
  clickBtn = ts.Get<Button>();
  // A reused object still has its earlier handler, and two of them would put an item on and take
  // it off in one tap.
  clickBtn->ClearHandlers();
  clickBtn->OnClick(this, &DressItem::OnClick);

  DressData::Instance().currentOpenGroup == BigEquipType::Body ? InitBodyData() : InitData();
  // InitActive may just have hidden an item that is not to be listed yet.
  if (ts.active()) PlayStartAni();
}

// Leaves dressData null, by which the other methods know a skin colour. A reused cell relies on
// Clean having reset it.
void DressItem::InitBodyData() {
  spr->SetSprite(
      UiManager::_instance->LoadSprite(ImageItem::ThumbnailPath(BigEquipType::Body, id)));
  spr->SetNativeSize();
}

void DressItem::InitData() {
  dressData = &GlobalExcelData::dressUpExcelData->Require(id);
  imageItem->SetItem(id);
  heart->SetActive(HasThemeHeart(id));
  zanDi->SetActive(heart->active());
  ad->SetActive(dressData->UnlockType == DressData::kLocked &&
                !DressData::Instance().GetUnlockID(id));
  // Has to precede InitActive, because InitGM shows the cell regardless and InitActive has the
  // last word.
  if (!GameMain::_instance->_isLoadMovie) InitGM();
  InitActive();
}

void DressItem::InitGM() {
  Show();
  HideBadges();
}

void DressItem::InitActive() {
  _obj->SetActive(dressData->Show == DressData::kAlwaysShown ||
                  DressData::Instance().GetUnlockID(id));
}

void DressItem::InitIP() {
  if (dressData) InitActive();
}

void DressItem::OpenShopPanel() {
  const bool has_suit = dressData && dressData->SuitID != 0;
  UiShop::Ins().SetShow(has_suit ? dressData->SuitID : UiShop::kFirstNotBought);
}

void DressItem::HideBadges() {
  for (const Ref<Object>& badge : {zanDi, checkDi, ad, heart}) badge->SetActive(false);
}

void DressItem::PlayStartAni() {
  _obj->SetScale(0.f);
  // Cell 5 waits 5 × 0.02 = 0.1 seconds, so the cells pop up one after another.
  entry_ = ScaleTo(_obj, 1, kEntrySeconds).After(index * kEntrySeconds).With(Ease::kInOutQuart);
}

void DressItem::Clean() {
  // The object may be handed out again, so the old animation must not go on scaling it.
  entry_.Kill();
  imageItem.reset();
  Hide();
  dressData = nullptr;
  isClick = false;
}

void DressItem::DeleteObj() {
  Clean();
  _obj->Destroy();
}

void DressItem::OnSelete() {
  const BigEquipType slot = dressData ? BigEquipType{dressData->SlotID} : BigEquipType::Body;
  // Read from the look itself, so a cell whose item was replaced by another in the same slot
  // corrects its flag here.
  isClick = DressData::Instance().GetSpine().spineData.GetDressItemID(slot) == id;
  checkDi->SetActive(isClick);
  if (DressData::Instance().GetUnlockID(id)) ad->SetActive(false);  // A suit may have brought it.
}

void DressItem::OnClick() {
  // Nothing is put on yet. GrantItem calls OnClick again once the badge is gone.
  if (ad->active()) return VideoCallBack();
  SoundHelper::PlayEffect(kSoundChange);
  RoomReports::Tapped(id);
  dressData ? ClickDressCallBack() : ClickColorCallBack();
  // Sent after the look has changed, because the panel's handlers judge what she is wearing now.
  EventCenter::Broadcast(DressEnumType::PlayBodyDressAni);
  DressData::Instance().UpdateDressItemSelect();
  EventCenter::Broadcast(DressEnumType::IsOneLiveEnd);
}

// A second tap applies the same colour again, where an item would come off.
void DressItem::ClickColorCallBack() { TryingOn::Skin(id); }

void DressItem::ClickDressCallBack() {
  isClick = !isClick;
  isClick ? TryingOn::PutOn(id) : TryingOn::TakeOff(id);
}

void DressItem::VideoCallBack() {
  // Captures the number alone, since `this` could dangle by the time the advert ends.
  AdsController::PlayRewardAd([item = id] { GrantItem(item); }, AdvertPlacement());
}

void DressItem::GrantItem(int item) {
  DressData& data = DressData::Instance();
  RoomReports::UnlockedByAdvert(item);
  // Recorded before the search, so the unlock stands even if no listed cell shows the item.
  data.PutUnlockID(item);

  for (const Ref<SelectableItem>& entry : data.TargetDressList) {
    auto& cell = static_cast<DressItem&>(*entry);
    if (!cell.dressData || cell.id != item) continue;
    // Goes before the tap, which would otherwise ask for another advert. An item already worn is
    // not tapped, as that would take it off.
    cell.ad->SetActive(false);
    if (!cell.isClick) cell.OnClick();
    return;
  }
}

}  // namespace glamlet
