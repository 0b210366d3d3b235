/*
 * Runs the solo show from its opening to its result on a chain of timers. Show resets the panel
 * and starts a countdown of liveTime seconds; alongside it StartDance comes after 0.4 seconds and
 * hands over to EndDance when the dance script's time is up. The tick that reaches 0 calls
 * OpenResult, which passes the collected gifts to LiveEndPanel. Button taps and broadcast moves
 * come in between, and isAction keeps two such moves from overlapping.
 */
#include "modes/solo/one_live_end_panel.h"

#include "foundation/prelude.h"
#include "foundation/tables/cells.h"
#include "foundation/ui/click_par.h"
#include "modes/solo/live_end_panel.h"
#include "modes/solo/ui_speak_toast.h"
#include "progression/guide/ui_guide_mask.h"
#include "progression/main/ui_main.h"
#include "services/ads/ads_controller.h"
#include "services/analytics/analytics_controller_client.h"
#include "wardrobe/avatar/move_line.h"
#include "wardrobe/avatar/moves.h"
#include "wardrobe/dress/dress_data.h"
#include "wardrobe/dress/dress_enum_type.h"
#include "wardrobe/player/player_data.h"

namespace glamlet {
namespace {

constexpr char kResultPlacement[] = "单人直播结算插屏";
constexpr char kHeartName[] = "effect_aixin";

constexpr float kSecondsBeforeDance = 0.4f;
constexpr float kHeartSeconds = 1;
constexpr float kSecondsBeforeGuide = 5;

// The panel's opening state brings these two in from where they are put.
constexpr Vec2 kHeadCardPosition{100, -960};
constexpr Vec2 kCounterPosition{285, 0};

constexpr Vec2 kHandFromLikeButton{50, -100};
constexpr Vec2 kHandFromPlayButton{100, -100};
constexpr Vec2 kNewFanFromLikeButton{-200, 0};
constexpr float kThumbsAboveLikeButton = 100;

SpinePeoPleItem& Her() { return DressData::Instance().GetSpine(); }

}  // namespace

void OneLiveEndPanel::Init(Object& obj) {
  UiBase::Init(obj);
  hud_.Init(obj);
  timeText = Find<Text>("timeBan/Text");
  Bt_PlayPeople = Find<Button>("Bt_Play");
  ZanBt = Find<Button>("ZanBt");
  GuideHands = Find("guide_hand");
  dance_lights_ = Find("Stage/DanceLights");
  Bt_PlayPeople->OnClick(this, &OneLiveEndPanel::ClickPoeple);
  ZanBt->OnClick(this, &OneLiveEndPanel::ClickZan);
  LumoSDK::EventCenter::AddListener(DressEnumType::PlayOneLiveEndAction, this,
                                    &OneLiveEndPanel::PlayAction);
}

void OneLiveEndPanel::Show() {
  UiBase::Show();
  // This has to come before InitUI, which takes its number of ticks from the liveTime that
  // SetDefaultPos sets.
  PlayStartAni();
  InitUI();
}

void OneLiveEndPanel::Hide() {
  Her().DressBody();
  Panel::Hide();
}

// The course of the show.

void OneLiveEndPanel::PlayStartAni() {
  SetDefaultPos();
  // The hand and the play button stay away until they are due: StartDance brings the hand,
  // EndDance the button.
  GuideHands->SetActive(false);
  Bt_PlayPeople->SetActive(false);
  ZanBt->object().Get<Animator>()->Play("OneLiveEndPanelZanBtIdle");
  _obj->Get<Animator>()->Play("OneLiveEndPanelOpen");
  Timer::SetTimeout(kSecondsBeforeDance, this, &OneLiveEndPanel::StartDance);
}

void OneLiveEndPanel::SetDefaultPos() {
  liveTime = kPerformanceSeconds;
  timeText->SetText(CountdownText(liveTime));
  hud_.fansItem.object().SetAnchoredPosition(kHeadCardPosition);
  hud_.coinItem.object().SetAnchoredPosition(kCounterPosition);
}

void OneLiveEndPanel::InitUI() {
  DressData::Instance().GetDressFans();
  // The first tick comes after a second, and there are as many as liveTime: from 3 they show 2, 1
  // and 0, and the last opens the result.
  Timer::SetInterval(1, this, &OneLiveEndPanel::StartTime, /*immediate=*/false, liveTime);
}

void OneLiveEndPanel::StartDance() {
  const LiveQuestExcelItem& level = DressData::GetLevelItem();
  const DanceScript script = DanceScript::Parse(level.Dance);
  PointAt(*ZanBt, kHandFromLikeButton);
  UiSpeakToast::Ins().SetShow(level.Comment, /*needprize=*/true, level.ImageType);
  UiMain::Ins().PlayPoeple(script.dance);
  // Only her default move goes on after its first lap.
  Her().SetAnimation(script.dance, /*setdefault=*/true);
  SoundHelper::PlayMusic(script.music);
  dance_lights_->SetActive(true);
  // The closing move is copied into the callback because the local script is gone when it runs.
  Timer::SetTimeout(script.seconds, this, [this, move = script.closing_move] { EndDance(move); });
}

void OneLiveEndPanel::EndDance(int closing_move) {
  // Idle becomes her default first, so that she falls back to it when the closing move has played
  // once.
  Her().SetAnimation(kMoveIdle, /*setdefault=*/true);
  UiMain::Ins().PlayPoeple(closing_move);
  dance_lights_->Get<Animator>()->Play("Dim");
  ZanBt->SetActive(false);
  PointAt(*Bt_PlayPeople, kHandFromPlayButton);
  Bt_PlayPeople->SetActive(true);
  SoundHelper::PlayMusic("bgm_single");
}

void OneLiveEndPanel::PointAt(const Button& button, Vec2 offset) {
  // The sum is in local coordinates, so the hand lands beside the button only if both share a
  // parent's space. A button at (10, 20) with offset (50, -100) puts it at (60, -80).
  GuideHands->SetLocalPosition(button.object().local_position() + offset);
  GuideHands->SetActive(true);
}

void OneLiveEndPanel::StartTime() {
  timeText->SetText(CountdownText(--liveTime));
  if (liveTime == 0) OpenResult();
}

void OneLiveEndPanel::OpenResult() {
  UiMain::Ins().Find("peopleroot")->SetActive(false);  // The result shows a copy of her.
  PlayEndAni();
  AdsController::PlayNullInsertAd(kResultPlacement);
  // The counts are handed over before the toast is hidden, and LiveEndPanel keeps its own copy.
  LiveEndPanel::Ins().SetShow(UiSpeakToast::Ins().PrizeNub);
  UiSpeakToast::Ins().Hide();
  hud_.coinItem.Hide();
}

void OneLiveEndPanel::PlayEndAni() {
  _obj->Get<Animator>()->Play("OneLiveEndPanelClose");
  GuideHands->SetActive(false);
  // Otherwise a guide still waiting from the last action could open over the result.
  ClearTimer();
}

// The buttons.

void OneLiveEndPanel::ClickZan() {
  const Vec2 button = ZanBt->object().local_position();
  ClickPar::Ins().ShowZan(button, kThumbsAboveLikeButton);
  ClickPar::Ins().ShowFly(button + kNewFanFromLikeButton, 0);
  AnalyticsControllerClient::AnalyticsUiClick("heart");
  // Each tap is worth a fan, even when no heart is spare below.
  PlayerData::CostFans(1);
  ZanBt->object().Get<Animator>()->Play("OneLiveEndPanelZanBtClick");

  const std::vector<Ref<Object>> children = ZanBt->object().Children();
  // Hearts are reused: an inactive child with the name is free, and ShowHeart frees it again after
  // a second. With two such children, a third tap within that second shows none.
  const auto spare_heart = std::ranges::find_if(children, [](const Ref<Object>& child) {
    return !child->active() && child->name().find(kHeartName) != std::string::npos;
  });
  if (spare_heart != children.end()) StartRoutine(ShowHeart(*spare_heart));
}

Routine OneLiveEndPanel::ShowHeart(Ref<Object> heart) {
  heart->SetActive(true);
  co_await Seconds(kHeartSeconds);
  heart->SetActive(false);
}

void OneLiveEndPanel::ClickPoeple() {
  UiMain::Ins().PlayPoeple(Random::Pick(Cells::Ints(DressData::GetLevelItem().Animation)));
}

// Live actions.

void OneLiveEndPanel::PlayAction(int action) {
  // A move asked for during another is dropped, not queued; ActionCallBack opens the way again.
  if (isAction) return;
  isAction = true;
  ActionCallGuide();
  PlayerData::CostFans(DressData::Instance().fansNum);
  const float seconds = Her().SetAnimationForLive(action, /*isStatic=*/true, /*isLoop=*/false);
  if (seconds != 0) Timer::SetTimeout(seconds, this, &OneLiveEndPanel::ActionCallBack);
  PlayPeopleTalk(action);
}

void OneLiveEndPanel::ActionCallGuide() {
  // The wait starts over with each accepted action: with actions at 0 and 3 seconds the guide
  // opens at 8, not 5.
  ClearTimer();
  Timer::SetTimeout(kSecondsBeforeGuide, this, &OneLiveEndPanel::OpenGuide);
}

void OneLiveEndPanel::OpenGuide() { UiGuideMask::Ins().SetShow(GuideStep::kBook); }

void OneLiveEndPanel::ActionCallBack() {
  isAction = false;
  Her().SetAnimationForLive(kMoveIdle, /*isStatic=*/true, /*isLoop=*/true);
}

void OneLiveEndPanel::PlayPeopleTalk(int action) {
  const MoveAnimeExcelItem& move = GlobalExcelData::moveAnimeExcelData->Require(action);
  // When the draw fails, the move's sound effect takes the place of her line.
  if (!Random::Chance(move.ShowChance)) return SoundHelper::PlayEffect(move.MoveAnimeID);
  SayLineOf(Her(), action, Speaker::kRival, UiBubble::kLowerInOrders);
}

void OneLiveEndPanel::ClearTimer() {
  // Only the guide's timeout is cancelled here; the countdown and the dance keep their timers.
  Timer::ClearTimer(this, &OneLiveEndPanel::OpenGuide);
  UiGuideMask::HideIfLoaded();
}

}  // namespace glamlet
