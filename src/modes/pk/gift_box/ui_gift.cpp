/*
 * Animates the progress of the gift box and pays what the new count has reached. SetShow draws the
 * old count, adds the steps and moves bar and arrow to the new one, after which OnFilled chooses
 * between opening the box, giving the halfway head and merely showing the next button. The count
 * lives in GameMainManager and is read afresh through Box and BoxRow, so the order of reads and
 * updates matters throughout.
 */
#include "modes/pk/gift_box/ui_gift.h"

#include "engine/skeleton/skeleton_graphic.h"
#include "foundation/app/game_main_manager.h"
#include "foundation/prelude.h"
#include "foundation/ui/head_sprite.h"
#include "foundation/ui/loading_panel.h"
#include "modes/pk/gift_box/pk_get_diamond_panel.h"
#include "modes/pk/gift_box/pk_get_head_panel.h"
#include "progression/codex/ui_codex_data.h"
#include "progression/main/ui_main.h"
#include "services/analytics/analytics_controller_client.h"
#include "wardrobe/dress/dress_data.h"
#include "wardrobe/player/player_data.h"
#include "wardrobe/screens/suit_reward/grow_cut_panel.h"

namespace glamlet {
namespace {

constexpr char kBoxPicture[] = "Assets/Glamstage/StaticAssets/Ui/uigift/gift";
constexpr int kTermNext = 1032;
constexpr int kNoHead = 0;
constexpr int kSuitReward = 1;
constexpr int kStepsForAWin = 2;
constexpr int kHeadStep = 3;  // The middle of the bar.

constexpr float kFillSeconds = 1;
constexpr float kOpeningSeconds = 0.8f;
constexpr float kLateSuitSeconds = 1.4f;
constexpr float kLateButtonSeconds = 1;

const PkRewardData& Box() { return GameMainManager::Instance().CurrentPkRewardData(); }

const PKRewardExcelItem& BoxRow() {
  return GlobalExcelData::pkRewardExcelData->items.at(Box().configIndex);
}

// The cast keeps the fraction: 3 steps of 6 give 0.5, where whole-number division would give 0.
float Fullness() { return static_cast<float>(Box().currentNum) / Box().maxNum; }

void GiveSuit(int suit) {
  DressData::Instance().SaveSuitID(suit);
  GrowCutPanel::Ins().SetShow(suit);
}

}  // namespace

void UiGift::Init(Object& obj) {
  Panel::Init(obj);
  Body = Find<SkeletonGraphic>("Body");
  slin = Find<Image>("slin");
  jiantou = Find("slin/jiantou");
  reward1 = Find("slin/reward1");
  reward1Icon = reward1->Find<Image>("icon");
  reward1Get = reward1->Find("get");
  reward2Icon = Find<Image>("slin/reward2");
  Bt_Next = Find<Button>("Bt_Next");
  nexttext = Bt_Next->Find<Text>("text");
  Bt_Next->OnClick(this, &UiGift::ClickNext);
}

void UiGift::SetShow(bool iswinner) {
  Show();
  SetPanelFirst();
  Bt_Next->SetActive(false);
  nexttext->SetTerm(kTermNext);
  // Arrow and bar are set from the old count, so this must happen before AddPKRewardNum or there
  // would be no movement to see.
  jiantou->SetLocalPosition({ArrowX(), jiantou->local_position().y});
  slin->SetFill(Fullness());
  ShowRewards();
  if (Box().currentNum >= kHeadStep) Body->Play("shake", /*loop=*/true);

  GameMainManager::Instance().AddPKRewardNum(iswinner ? kStepsForAWin : 1);
  // ArrowX and Fullness now give the new end points. A win at 2 of 6 makes it 4 of 6, and the
  // arrow goes from a sixth of the bar left of zero to a sixth right of it.
  MoveToX(jiantou, ArrowX(), kFillSeconds);
  FillTo(slin, Fullness(), kFillSeconds).Then(this, &UiGift::OnFilled);
}

void UiGift::ShowRewards() {
  const PKRewardExcelItem& row = BoxRow();
  // The reward type ends the picture's path, so type 1 loads the one ending in "gift1".
  reward2Icon->SetSprite(
      UiManager::_instance->LoadSprite(kBoxPicture + std::to_string(row.RewardType)));
  reward1->SetActive(row.AvatarID != kNoHead);
  if (row.AvatarID == kNoHead) return;
  reward1Icon->SetSprite(HeadSprite(row.AvatarID));
  reward1Get->SetActive(Box().isGetReward1);
}

float UiGift::ArrowX() const {
  // Zero lies at the halfway step. On a bar 600 wide with 6 steps, count 3 gives 0 and count 5
  // gives 200.
  return slin->object().size().x / Box().maxNum * (Box().currentNum - kHeadStep);
}

void UiGift::OnFilled() {
  // A full box returns before the next button is shown, because SetPrize shows it once the opening
  // has played.
  if (Box().currentNum >= Box().maxNum) return OpenBox();
  // A win can jump from 2 to 4, so the test is for reaching the step, not for hitting it.
  // isGetReward1 keeps the head from being given at each later count.
  if (Box().currentNum >= kHeadStep && !Box().isGetReward1) GiveHead();
  Bt_Next->SetActive(true);
}

void UiGift::GiveHead() {
  Body->Play("shake", /*loop=*/true);
  reward1Get->SetActive(true);
  // Comes before the test for a head, so it runs for a box without one too.
  GameMainManager::Instance().GetPkReward1();
  const int head = BoxRow().AvatarID;
  if (head == kNoHead) return;
  GameMainManager::Instance().UnlockHead(head);
  PKGetHeadPanel::Ins().SetShow(head);
}

void UiGift::OpenBox() {
  // Does not look at isGetReward1, so the head is unlocked here whether or not GiveHead has
  // already done it.
  if (BoxRow().AvatarID != kNoHead) GameMainManager::Instance().UnlockHead(BoxRow().AvatarID);
  Body->Play("open").completed.Connect(this, [this] { Body->Play("open_end"); });
  SoundHelper::PlayEffect("open_box");
  StartRoutine(SetPrize());
  AnalyticsControllerClient::AnalyticsPrize("gift reward", PlayerData::Level);
}

Routine UiGift::SetPrize() {
  co_await Seconds(kOpeningSeconds);
  Bt_Next->SetActive(true);
  const PKRewardExcelItem& row = BoxRow();
  if (row.RewardType == kSuitReward) {
    AnalyticsControllerClient::AnalyticsGet("suit", "PK", row.Reward, /*lv=*/0, /*nub=*/1);
    GiveSuit(row.Reward);
    Log::Error("{}", row.Reward);
    UiCodexData::Instance().UnlockCodex(row.Reward);
  } else {
    PKGetDiamondPanel::Ins().SetShow(row.Reward);
  }
  // Has to stay last: BoxRow follows the current box, so starting the next one earlier could pay
  // from the wrong row.
  GameMainManager::Instance().UpdatePkReward();
}

// The argument is used as a suit number. The suit appears after 1.4 s and the button a second
// later, 2.4 s in all.
Routine UiGift::WaitToNext(int peopleid) {
  co_await Seconds(kLateSuitSeconds);
  GiveSuit(peopleid);
  co_await Seconds(kLateButtonSeconds);
  Bt_Next->SetActive(true);
}

void UiGift::ClickNext() {
  LoadingPanel::Ins().SetShow(Bind(this, &UiGift::Hide), [] { UiMain::Ins().SetShow(); });
}

}  // namespace glamlet
