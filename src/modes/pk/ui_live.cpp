/*
 * Runs the timed steps of a show as one chain of routines. SetShow resets the state and starts
 * PlayCase, which hands over to PKGameBegin; that opens, plays, closes and scores each step before
 * the judging. The player's clicks arrive from outside the chain, while PlayRivalsTurn is waiting.
 * They change only the current pick and the isaply flag, which CloseStep and ScorePick read once
 * the time is up.
 */
#include "modes/pk/ui_live.h"

#include "engine/core/faults.h"
#include "foundation/prelude.h"
#include "foundation/ui/ui_comm_bg.h"
#include "modes/pk/live_choose_item.h"
#include "modes/shared/figures.h"
#include "modes/shared/ui_prize_show.h"
#include "progression/guide/ui_guide_mask.h"
#include "services/ads/ads_controller.h"
#include "wardrobe/avatar/moves.h"
#include "wardrobe/player/player_data.h"

namespace glamlet {
namespace {

constexpr float kStageX = 280;
constexpr float kArrowLowY = 1680;
constexpr float kArrowSeconds = 0.4f;
constexpr float kTimerEndX = 470;
constexpr float kChoosingTimeScale = 0.5f;  // The show slows down until she has applied a pick.
constexpr int kComments = 9;
constexpr char kNewCardsPlacement[] = "PK换一批";

void SendGift(int gift) {
  UiPrizeShow::Ins().SetShow(GlobalExcelData::giftExcelData->Require(gift));
}

}  // namespace

void UiLive::Init(Object& obj) {
  UiBase::Init(obj);
  ChooseRoot.InitWith<LiveChooseItem>(*Find("ChooseRoot"));
  slin = Find<Image>("ChooseRoot/slin");
  effectpk = Find("ChooseRoot/slin/effect_pk");
  HeadRoot = Find("HeadRoot");
  headtext = Find<Text>("HeadRoot/HeadBg/HeadText");
  for (const Ref<Object>& board : Find("SourceRoot")->Children()) sorceItems.emplace_back(*board);
  effctfont = Find<Image>("effectfont");
  animator_ = obj.Get<Animator>();
  ownarr = Find("peoplerootown/icon_arr");
  MoveToY(ownarr, kArrowLowY, kArrowSeconds).ThereAndBack(Tween::kForever);
}

void UiLive::SetShow(int Case) {
  Show();
  InitData();
  ChooseRoot.Hide();
  effctfont->SetActive(false);
  HeadRoot->SetActive(true);

  const PKLevelExcelItem& level = GlobalExcelData::pKLevelExcelData->Require(Case);
  usetime = level.StepSec;
  pkData.emplace(level);
  headtext->SetTerm(level.TitleID);
  // In peopleid the player comes first and the rival second.
  ShowPerson(PeopleOwn, *Find("peoplerootown"), pkData->peopleid.at(0),
             {{-kStageX, kStageY}, kStageScale});
  ShowPerson(PeopleOhter, *Find("peoplerootai"), pkData->peopleid.at(1),
             {{kStageX, kStageY}, kStageScale});

  StartRoutine(PlayCase());
  UiCommBg::Ins().SetPlace(level.Img);
}

void UiLive::InitData() {
  CurChooseIndex = kNoPick;
  CurPkDataUseIndex = 0;
  tally_ = {};
}

Routine UiLive::PlayCase() {
  SetPanelFirst();
  PeopleOwn->SetSpine(pkData->peopleid[0]);
  PeopleOhter->SetSpine(pkData->peopleid[1]);
  // Steps without a pick keep kNoItem. The list is filled here and not in PKGameBegin, so that
  // dealing a step again keeps the pieces of the earlier ones.
  OwnChooseDress.assign(pkData->step_count(), kNoItem);
  co_await Seconds(1);
  co_await PKGameBegin(0);
}

// Starts at 0 for a new show, or at the current step when DealAgain comes back in.
Routine UiLive::PKGameBegin(int PKDataIndex) {
  for (int step = PKDataIndex; step < pkData->step_count(); ++step) {
    OpenStep(step);
    co_await PlayRivalsTurn();
    co_await CloseStep();
    // Follows CloseStep, so that a fallback pick is counted too and the pick can no longer change.
    ScorePick();
    UiGuideMask::HideIfLoaded();
  }
  PlayerData::isadnextcase = false;
  // Needed when she has not applied a pick in the last step, as the show would then go on at half
  // speed.
  Time::SetScale(1);
  co_await Seconds(1);
  co_await Judge();
  co_await endnext();
}

void UiLive::OpenStep(int step) {
  CurPkDataUseIndex = step;
  CurChooseIndex = kNoPick;
  // While this is set, SetChooseIndex ignores every card, so each step has to clear it.
  isaply = false;
  CurStepDress = pkData->PkList[step];
  CurAdDress = pkData->PkAdList[step];
  CurFans = pkData->PkFanceList[step];
  CurSource = pkData->PkSourceList[step];
  StartTimer();
  // The step is timed in game seconds: one of 10 takes 20 real seconds if she never applies a
  // pick.
  Time::SetScale(kChoosingTimeScale);
  ChooseRoot.Open(CurStepDress, CurAdDress);
}

void UiLive::StartTimer() {
  // A step that is dealt again finds the old timer still running.
  KillTweens(slin);
  KillTweens(effectpk);
  slin->SetFill(1);
  effectpk->SetLocalPosition({-kTimerEndX, 0});
  // The same length and the same linear ease keep the bar and its spark together.
  FillTo(slin, 0, usetime).With(Ease::kLinear);
  MoveToX(effectpk, kTimerEndX, usetime).With(Ease::kLinear);
}

// Lasts the whole step, whenever she picks.
Routine UiLive::PlayRivalsTurn() {
  const std::optional<float> wait = DrawRivalWait();
  if (!wait) {
    // She adds nothing to the tally in this step, but its full time still has to pass.
    co_await Seconds(usetime);
    PeopleOhter->SetAnimation(kMovePassedOver, true);
    co_return;
  }
  co_await Seconds(*wait);
  // Avoids the card that the player has on at this moment; what she changes to later plays no
  // part.
  SetOhter(DrawRivalPick(CurChooseIndex));
  // The two waits add up to the step: 3.7 and 6.3 seconds in one of 10.
  co_await Seconds(usetime - *wait);
}

Routine UiLive::CloseStep() {
  SoundHelper::PlayEffect("complete");
  // ApplyPick has closed the strip already.
  if (isaply) co_return;
  // Has to happen before the strip closes, which makes the pick final and would block it. If every
  // card carries an advert, the fallback is kNoPick again, and SetChooseIndex returns without
  // trying anything on.
  if (CurChooseIndex == kNoPick) SetChooseIndex(FallbackPick(CurAdDress));
  co_await CloseStrip();
}

Tween UiLive::CloseStrip() {
  // Set before the closing animation, so that no card can be picked while it plays.
  isaply = true;
  return ChooseRoot.Close();
}

void UiLive::ScorePick() {
  if (CurChooseIndex == kNoPick) {
    PeopleOwn->SetAnimation(kMovePassedOver, true);
  } else {
    // Without a pick this is skipped, so she gets no bonus either.
    OwnChooseDress[CurPkDataUseIndex] = CurStepDress[CurChooseIndex];
    tally_.AddPlayerPick(CurSource[CurChooseIndex], CurFans[CurChooseIndex],
                         PlayerBonusIn(*pkData));
  }
  tally_.EndStep();
}

void UiLive::SetOhter(int index) {
  ChangeInto(*PeopleOhter, CurStepDress.at(index));
  SendGift(DrawGiftForRival(CurFans[index]));
  tally_.AddRivalPick(CurSource[index], CurFans[index]);
}

void UiLive::SetChooseIndex(int index) {
  if (isaply || index == CurChooseIndex) return;
  // A piece that cannot be put on must not stop the show, whose routine may be the caller.
  Guarded([&] { TryOn(index); });
}

void UiLive::TryOn(int index) {
  const int item = CurStepDress.at(index);
  ownarr->SetActive(false);
  UiGuideMask::HideIfLoaded();
  // Set before she changes, so a piece that fails to go on still counts as her pick.
  CurChooseIndex = index;
  ChangeInto(*PeopleOwn, item);
  ChooseRoot.Select(index);
}

// Needs a card to be picked, as the gift depends on its fans. The step does not end here: its
// remaining time runs out at full speed.
void UiLive::ApplyPick() {
  Time::SetScale(1);
  CloseStrip();
  PlayEffctfontAni();
}

void UiLive::PlayEffctfontAni() {
  // The upper bound is left out of the draw, so this gives comment1 to comment9. The sound and the
  // picture share the name.
  const std::string comment = fmt::format("comment{}", Random::Range(1, kComments + 1));
  SoundHelper::PlayEffect(comment);
  effctfont->SetSprite(UiManager::_instance->LoadSprite(AssetsPath::IconPath + comment));
  effctfont->object().BringToFront();
  effctfont->SetActive(true);
  effctfont->object().Get<Animator>()->Play("Burst");
  SendGift(DrawGiftForPlayer(CurFans.at(CurChooseIndex)));
}

void UiLive::ClickNewChoose() {
  AdsController::PlayRewardAd(Bind(this, &UiLive::DealAgain), kNewCardsPlacement);
}

void UiLive::DealAgain() {
  // Stops the step before it can reach its scoring. It starts afresh once the strip has closed,
  // and earlier steps are not played again.
  StopRoutines();
  PlayerData::isadnextcase = true;
  pkData->NewPkRam(CurPkDataUseIndex);
  CloseStrip().Then(this, [this] { StartRoutine(PKGameBegin(CurPkDataUseIndex)); });
}

}  // namespace glamlet
