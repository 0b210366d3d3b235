/*
 * Shows the map of customers and leads to the talk with the one who is waiting. SetOderItem
 * empties the spots, asks the rules for the current level's spot, fills it and brings the map
 * there. A tap on the customer and the start button both end in ClickOwn, which opens UiTalk with
 * what SetOrder stored. Closing goes through the loading panel back to the main screen.
 */
#include "modes/order/ui_order.h"

#include <algorithm>
#include <optional>
#include <span>

#include "engine/render/gpu_textures.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/image.h"
#include "foundation/prelude.h"
#include "foundation/tables/cells.h"
#include "foundation/ui/head_sprite.h"
#include "foundation/ui/load_spine_panel.h"
#include "modes/order/ui_talk.h"
#include "progression/main/ui_main.h"
#include "services/analytics/analytics_controller_client.h"
#include "wardrobe/player/fitment_ad_data.h"
#include "wardrobe/player/player_data.h"

namespace glamlet {
namespace {

constexpr float kMusicVolume = 0.2f;
constexpr float kGlideSeconds = 0.5f;
constexpr float kFurthestScroll = 1080;

// The view has the reference size, and grows until it covers the screen.
float CoveringScale() {
  constexpr float kReferenceShape = Screen::kReferenceSize.x / Screen::kReferenceSize.y;
  const float shape = static_cast<float>(Screen::width()) / Screen::height();
  // The larger shape is divided by the smaller, so the scale is at least 1 when a tablet is wider
  // than the reference and a phone narrower. With a reference of 0.5625, a phone of 1080x2400 has
  // 0.45 and gets 1.25. IsPad must be set by then.
  return UiManager::_instance->IsPad ? shape / kReferenceShape : kReferenceShape / shape;
}

// The map stays on the GPU from the first visit on: sending its 6 MB again made the frame that
// builds the orders under the sweep one of the longest of the game.
void KeepOnGpu(const SpritePtr& map) {
  // Static, so it lasts until the program ends, beyond the life of the panel. Later calls change
  // nothing.
  static std::optional<KeptOnGpu> kept;
  if (!kept) kept.emplace(std::span(&map, 1));
}

}  // namespace

void UiOrder::Enter() {
  AnalyticsControllerClient::AnalyticsUiClick(kOrderMode);
  // Without the glide: the map is at the customer from the start.
  Ins().SetShow(false);
  GameOnlyTime::_instance->ChangeGameTypeId(GameMode::kOrder);
}

void UiOrder::Init(Object& obj) {
  Panel::Init(obj);
  Bt_Close = Find<Button>("Bt_Close");
  Bt_Start = Find<Button>("Bt_Start");
  scroll_view_ = Find<ScrollView>("ScrollView");
  Content = Find("ScrollView/Viewport/Content");
  KeepOnGpu(Content->Get<Image>()->sprite());
  for (int i = 0; i < kOrderSpotCount; ++i) {
    orderPeopleItems[i].Init(*Content->Find(fmt::format("MapRoot/Item{}", i)));
  }
  Bt_Start->OnClick(this, &UiOrder::ClickStart);
  Bt_Close->OnClick(this, &UiOrder::ClickClose);
  scroll_view_->OnScrolled(this, &UiOrder::OnDrag);
  addscale = CoveringScale();
}

void UiOrder::SetShow(bool needani) {
  Show();
  SoundHelper::PlayMusic("bgm_order", kMusicVolume);
  scroll_view_->object().SetScale(addscale);
  SetOderItem(needani);
}

void UiOrder::SetOderItem(bool needani) {
  // The customer may have stood elsewhere before, so each spot is emptied first.
  for (OrderPeopleItem& spot : orderPeopleItems) spot.InitPeople();
  // Asked once and then used throughout, because past the last level another call could name
  // another spot.
  const OrderMapExcelItem& row = OrderSpotOf(PlayerData::OrderLevel);
  // Row ids start at 1 and the array at 0: id 4 fills orderPeopleItems[3].
  orderPeopleItems.at(row.id - 1).SetOrder(row, row.id);
  if (needani) {
    MoveToX(Content, row.MoveX, kGlideSeconds);
  } else {
    Content->SetLocalPosition(Vec2(row.MoveX, 0));
  }
}

void UiOrder::OnDrag() {
  const Vec2 at = Content->local_position();
  if (std::abs(at.x) <= kFurthestScroll) return;
  // Keeps the side and the height: an x of -1300 becomes -1080.
  Content->SetLocalPosition({std::copysign(kFurthestScroll, at.x), at.y});
}

void UiOrder::ClickStart() {
  // SetOderItem fills a single spot, so the first match is the customer. If none is found, the
  // click does nothing.
  const auto spot = std::ranges::find_if(orderPeopleItems, &OrderPeopleItem::has_customer);
  if (spot != orderPeopleItems.end()) spot->ClickOwn();
}

void UiOrder::ClickClose() {
  LoadSpinePanel::Ins().SetShow(Bind(this, &UiOrder::ReturnToMain), {});
}

void UiOrder::ReturnToMain() {
  UiMain::Ins().SetShow();
  // Tests the count before raising it: 0 shows no advert, 1 does. UiTip raises the same counter,
  // so the turns need not alternate here.
  const bool advert_is_due = PlayerData::ClickBackAd++ % 2 == 1;
  if (advert_is_due) FitmentADData::PlayBackMainAD();
  GameOnlyTime::_instance->ChangeGameTypeId(GameMode::kHome);
  SoundHelper::PlayMusic("bgm_main");
  Hide();
}

// A spot.

void UiOrder::OrderPeopleItem::Init(Object& obj) {
  UiItemBase::Init(obj);
  Poeple = Find<Image>("peopel");
  Tip = Find("tip");
  border = Find("border");
  animator = obj.Get<Animator>();
  beacon_ = obj.Get<SkeletonGraphic>();
  ClickSelf = Find<Button>("Item");
  ClickSelf->OnClick(this, &OrderPeopleItem::ClickOwn);
}

void UiOrder::OrderPeopleItem::InitPeople() {
  ShowCustomer(false);
  beacon_->track().Clear();
}

void UiOrder::OrderPeopleItem::SetOrder(const OrderMapExcelItem& row, int OrderMapIndex) {
  // Enables the animator before Play is called on it below.
  ShowCustomer(true);
  ordercaseid = row.LevelID;
  // Drawn once and stored, so that the face, the request and the talk belong to the same customer.
  // Customer 7 at spot 3 gets term 150000 + 300 + 7 = 150307.
  PeopleId = Random::Pick(Cells::Ints(row.NPCParam));
  talkidto = OrderRequestTerm(OrderMapIndex, PeopleId);
  Poeple->SetSprite(HeadSprite(PeopleId));
  beacon_->Play("idle", true);
  animator->Play("UiOrderItem0");
}

void UiOrder::OrderPeopleItem::ClickOwn() {
  AnalyticsControllerClient::AnalyticsUiClick("order_start");
  UiTalk::Ins().SetShow(PeopleId, talkidto, ordercaseid);
}

// The button's state serves as the flag, as ShowCustomer switches it together with the rest of the
// spot.
bool UiOrder::OrderPeopleItem::has_customer() const { return ClickSelf->object().active(); }

void UiOrder::OrderPeopleItem::ShowCustomer(bool shown) {
  Poeple->SetActive(shown);
  Tip->SetActive(shown);
  border->SetActive(shown);
  ClickSelf->SetActive(shown);
  animator->SetEnabled(shown);
}

}  // namespace glamlet
