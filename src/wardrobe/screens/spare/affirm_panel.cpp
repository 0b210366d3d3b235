/*
 * Sells one item that she is already trying on. SetShow keeps her earlier look in OldDic and
 * slides the sheet up. Diamonds and adverts both lead to RewardCallBack, which unlocks the item,
 * while declining puts OldDic back on her. Either way PlayEndAni slides the sheet down, and Hide
 * runs once it has arrived.
 */
#include "wardrobe/screens/spare/affirm_panel.h"

#include "foundation/prelude.h"
#include "services/ads/ads_controller.h"
#include "wardrobe/avatar/spine_peo_ple_item.h"
#include "wardrobe/dress/dress_data.h"
#include "wardrobe/dress/dress_enum_type.h"
#include "wardrobe/player/player_data.h"

namespace glamlet {
namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr int kTermPrice = 1303;
constexpr char kAdvertPlacement[] = "钻石不足激励广告";

}  // namespace

void AffirmPanel::Init(Object& obj) {
  Panel::Init(obj);
  mb = Find("mb");
  sheet_ = Find("panel");
  const Ref<Object> offer = Find("panel/ItemScroll/bg");
  goldBtn = offer->Find<Button>("goldBtn");
  thumb_.emplace(*offer->Find("card/thumb"));
  goldBtn->OnClick(this, &AffirmPanel::GoldCallBack);
  offer->Find<Button>("videoBtn")->OnClick(this, &AffirmPanel::VideoCallBack);
  offer->Find<Button>("clsoeBtn")->OnClick(this, &AffirmPanel::CloseCallBack);
  Find<Button>("clickBtn")->OnClick(this, &AffirmPanel::CloseCallBack);
}

void AffirmPanel::SetShow(int dressID, const Look& look) {
  Show();
  SetPanelFirst();
  OldDic = look;
  dressData = &GlobalExcelData::dressUpExcelData->Require(dressID);
  thumb_->SetItem(dressID);
  ShowPrice();

  height = _obj->size().y;
  // The sheet starts one canvas height down: on a canvas 1920 high it moves from -1920 to 0, and
  // PlayEndAni sends it back to -1920.
  sheet_->SetLocalPosition({0, -height});
  SlideTo(0, {});
}

void AffirmPanel::ShowPrice() {
  const int cost = dressData->Cost;
  goldBtn->Find<Text>("Text")->SetNumber(cost);
  Find<Text>("panel/ItemScroll/bg/Text")
      ->SetText(Localisation::Text(kTermPrice) + std::to_string(cost));

  const bool affordable = PlayerData::Diamond >= cost;
  // The null material matters as much as the grey one: the panel is kept between offers, and the
  // last one may have left the button grey.
  const MaterialPtr material = affordable ? nullptr : Lumo::Tools::Instance().GetUIGray();
  goldBtn->SetInteractable(affordable);
  goldBtn->object().Get<Image>()->SetMaterial(material);
  goldBtn->Find<Image>("Image")->SetMaterial(material);
}

void AffirmPanel::SlideTo(float y, Action arrived) {
  mb->SetActive(true);
  MoveToY(sheet_, y, kSlideSeconds).With(Ease::kInOutQuart).Then(this, [this, arrived] {
    mb->SetActive(false);
    if (arrived) arrived();
  });
}

void AffirmPanel::GoldCallBack() {
  // A payment that fails leaves the offer open and unlocks nothing.
  if (!PlayerData::CostDiamond(dressData->Cost)) return;
  LumoSDK::EventCenter::Broadcast(CommonEventName::UpdateDiamond);
  RewardCallBack(dressData->id);
}

void AffirmPanel::VideoCallBack() {
  // The id is captured now, because dressData may point to another offer by the time the advert
  // pays.
  AdsController::PlayRewardAd(Bind(this, [this, item = dressData->id] { RewardCallBack(item); }),
                              kAdvertPlacement);
}

void AffirmPanel::RewardCallBack(int item) {
  // The unlock comes before the checks, so a reward counts even when it is late. If item 12 pays
  // while item 15 is on offer, 12 is unlocked and the offer of 15 stays open.
  DressData::Instance().PutUnlockID(item);
  // An advert can pay after the offer was declined, when she no longer has the item on.
  if (!_obj->active() || mb->active() || item != dressData->id) return;
  DressData::Instance().GetSpine().spineData.PutDressItemID(item, item);
  PlayEndAni();
}

void AffirmPanel::CloseCallBack() {
  DressData::Instance().GetSpine().DressBody(OldDic);
  PlayEndAni();
}

void AffirmPanel::PlayEndAni() { SlideTo(-height, Bind(this, &AffirmPanel::Hide)); }

void AffirmPanel::Hide() {
  LumoSDK::EventCenter::Broadcast(DressEnumType::IsOneLiveEnd);
  // Her look was settled before the slide began, by the purchase or by OldDic, so the selection is
  // updated from the final one.
  DressData::Instance().UpdateDressItemSelect();
  Panel::Hide();
}

}  // namespace glamlet
