/*
 * Shows the stages as the player's fans stand, either at rest or with one of them falling due
 * before her eyes. SetShow draws all the stages first. For a new one it keeps that stage locked,
 * scrolls to it and starts a routine that fills the bar and then reveals the banner. Stages and
 * items are matched by position, and each RoadItem keeps its number and suit for its banner and
 * its buttons.
 */
#include "progression/shop/ui_road.h"

#include <algorithm>

#include "foundation/prelude.h"
#include "progression/codex/suit_offer.h"
#include "progression/main/ui_main.h"
#include "progression/shop/border_motion.h"
#include "progression/shop/wear_suit.h"
#include "wardrobe/player/player_data.h"
#include "wardrobe/screens/suit_reward/grow_cut_panel.h"

namespace glamlet {
namespace {

// The scroll position that shows a stage. The first two both show from the foot of the road.
constexpr Vec2 kStageZeroScroll{-354, 4071};
constexpr float kStageHeight = 400;
constexpr int kLastStageAtFoot = 2;

constexpr float kBeforeBarSeconds = 0.5f;
constexpr float kBarSeconds = 2;
constexpr float kBeforeRevealSeconds = 1.2f;
constexpr float kRevealSeconds = 1;
constexpr float kBannerLeft = -271;
constexpr float kBannerRight = 435;
constexpr float kHandPulseScale = 0.9f;
constexpr float kHandPulseSeconds = 1;

const std::vector<TrophyExcelItem>& Stages() { return GlobalExcelData::trophyExcelData->items; }

}  // namespace

void UiRoad::Init(Object& obj) {
  Panel::Init(obj);
  border = Find("UiRoot");
  moveroot = Find("UiRoot/ScrollView/Viewport/Content");
  slin = moveroot->Find<Image>("ExBar");
  for (size_t i = 0; i < roadItems.size(); ++i) {
    // The children are named by position from "0". They stay hidden until ShowStages fills them,
    // so a shorter table leaves the rest out of sight.
    roadItems[i].Init(*moveroot->Find(std::to_string(i)));
    roadItems[i].Hide();
  }
  Find<Button>("UiRoot/Bt_Close")->OnClick(this, &UiRoad::ClickHide);
}

void UiRoad::SetShow(int needid) {
  Show();
  SetPanelFirst();
  GrowBorder(border);
  ShowStages(needid);

  const float progress = RoadProgress(Stages(), PlayerData::Fans);
  if (needid == kNoNewStage) {
    // Only a showing without a new stage stores the fill. With a new one the bar starts from the
    // older value, and PlayFallingDue carries it on to the present progress.
    lastslfloat = progress;
  } else {
    // Stages 1 and 2 both give 800. Stage 5 gives 2000, which puts the content at 4071 - 2000 =
    // 2071.
    const float climbed = kStageHeight * std::max(needid, kLastStageAtFoot);
    moveroot->SetAnchoredPosition(kStageZeroScroll - Vec2(0, climbed));
    StartRoutine(PlayFallingDue(needid, progress));
  }
  slin->SetFill(lastslfloat);
}

void UiRoad::ShowStages(int needid) {
  for (int i = 0; i < std::ssize(Stages()); ++i) {
    const TrophyExcelItem& stage = Stages()[i];
    // The new stage is drawn locked although the fans already suffice, so that PlayFallingDue has
    // something to reveal. `needid` counts from 1 and `i` from 0, and kNoNewStage matches no row.
    StageState state = i + 1 == needid ? StageState::kLocked : StateOf(stage, PlayerData::Fans);
    if (needid == kNoNewStage && state == StageState::kClaimable) {
      // This happens only when no stage is being revealed. Otherwise the other stages that are due
      // keep their own button for claiming.
      GiveSuit(stage.PeopleID);
      state = StageState::kReceived;
    }
    roadItems.at(i).SetItem(state, i + 1, stage.PeopleID, FansDue(stage));
  }
}

Routine UiRoad::PlayFallingDue(int needid, float progress) {
  co_await Seconds(kBeforeBarSeconds);
  FillTo(slin, progress, kBarSeconds);
  // The fill is not awaited, so this wait runs alongside it and the banner turns 1.2 seconds into
  // the bar's two.
  co_await Seconds(kBeforeRevealSeconds);
  SoundHelper::PlayEffect("star");
  roadItems.at(needid - 1).SetItemByType(StageState::kClaimable);
}

void UiRoad::ClickHide() {
  ShrinkBorder(border).Then(this, [this] {
    UiMain::Ins().CheckShowUiSort();
    Hide();
  });
}

void UiRoad::RoadItem::Init(Object& obj) {
  UiItemBase::Init(obj);
  bt_get = Find<Button>("Bt_Get");
  bt_dress = Find<Button>("Bt_Dress");
  bt_get->OnClick(this, &RoadItem::ClickGet);
  bt_dress->OnClick(this, &RoadItem::ClcikDress);
  // Started once here and not at each showing, since it repeats for ever.
  ScaleTo(Find("Bt_Get/hands"), kHandPulseScale, kHandPulseSeconds).ThereAndBack(Tween::kForever);
}

void UiRoad::RoadItem::SetItem(StageState type, int number, int suit, int neednub) {
  Show();
  id = number;
  peopleid = suit;
  Find<Text>("neednub")->SetNumber(neednub);
  ShowState(type);
}

void UiRoad::RoadItem::SetItemByType(StageState type) {
  ShowState(type);
  PlayAni();
}

void UiRoad::RoadItem::ShowState(StageState type) {
  // A plain change of state shows no wipe. PlayAni switches this back on, which is why
  // SetItemByType calls it after ShowState.
  Find("AniRoot")->SetActive(false);
  _obj->Get<Image>()->SetSprite(Banner(type));
  Find("icon_noget")->SetActive(type == StageState::kLocked);
  Find("icon_get")->SetActive(type != StageState::kLocked);
  bt_get->SetActive(type == StageState::kClaimable);
  bt_dress->SetActive(type == StageState::kReceived);
}

SpritePtr UiRoad::RoadItem::Banner(StageState type) const {
  // The order must follow StageState, whose value is the index. Stage 3, when claimable, loads
  // "banner_unlock_3" from the item path.
  constexpr std::array kNames{"lock", "unlock", "rec"};
  return UiManager::_instance->LoadSprite(fmt::format("{}banner_{}_{}", AssetsPath::RoadItemPath,
                                                      kNames.at(static_cast<size_t>(type)), id));
}

// A light sweeps the locked banner off the new one.
void UiRoad::RoadItem::PlayAni() {
  const Ref<Object> AniRoot = Find("AniRoot");
  const Ref<Object> light = AniRoot->Find("Light");
  const Ref<Image> icondefault = AniRoot->Find<Image>("Defani");
  AniRoot->SetActive(true);
  // The item already carries its new banner. The locked one is laid over it in full and emptied to
  // 0 in the same second in which the light crosses.
  icondefault->SetSprite(Banner(StageState::kLocked));
  icondefault->SetFill(1);
  light->SetLocalPosition({kBannerLeft, 0});
  MoveToX(light, kBannerRight, kRevealSeconds);
  FillTo(icondefault, 0, kRevealSeconds).Then(this, [AniRoot] { AniRoot->SetActive(false); });
}

void UiRoad::RoadItem::ClickGet() {
  GiveSuit(peopleid);
  GrowCutPanel::Ins().SetShow(peopleid);
  ShowState(StageState::kReceived);
}

void UiRoad::RoadItem::ClcikDress() {
  // The suit is copied into the callback, so that nothing is read from the item after the panel
  // has been hidden.
  ShrinkBorder(Ins().border).Then(this, [suit = peopleid] {
    Ins().Hide();
    WearSuit(suit);
  });
}

}  // namespace glamlet
