#include "modes/pk/ui_live.h"

#include "engine/core/faults.h"
#include "foundation/prelude.h"
#include "foundation/ui/ui_comm_bg.h"
#include "modes/pk/live_choose_item.h"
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

void SendGift(int gift) { UiPrizeShow::Ins().SetShow(GlobalExcelData::giftExcelData->Require(gift)); }

void ChangeInto(SpinePeoPleItem& figure, int item) {
  SoundHelper::PlayEffect("change_dressup");
  figure.PlayGuanghuan();
  figure.TakeOn(item, true);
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
  PutOnStage(PeopleOwn, "peoplerootown", pkData->peopleid.at(0), -kStageX);
  PutOnStage(PeopleOhter, "peoplerootai", pkData->peopleid.at(1), kStageX);

  StartRoutine(PlayCase());
  UiCommBg::Ins().SetItem(AssetsPath::BackImageItem + std::to_string(level.Img));
}

void UiLive::InitData() {
  CurChooseIndex = kNoPick;
  CurPkDataUseIndex = 0;
  tally_ = {};
}

void UiLive::PutOnStage(std::optional<SpinePeoPleItem>& figure, const char* holder, int person,
                        float x) {
  const int body = GlobalExcelData::peopleExcelData->Require(person).Body;
  if (!figure) figure.emplace(*Find(holder), body, true);
  figure->GetTransform()->SetLocalPosition({x, kStageY});
  figure->SetScale(kStageScale);
  figure->ClearAllSlotData();
  figure->InitData(person);
  figure->DressBody();
  figure->Show();
}

Routine UiLive::PlayCase() {
  SetPanelFirst();
  PeopleOwn->SetSpine(pkData->peopleid[0]);
  PeopleOhter->SetSpine(pkData->peopleid[1]);
  OwnChooseDress.assign(pkData->step_count(), kNoItem);
  co_await Seconds(1);
  co_await PKGameBegin(0);
}

Routine UiLive::PKGameBegin(int PKDataIndex) {
  for (int step = PKDataIndex; step < pkData->step_count(); ++step) {
    OpenStep(step);
    co_await PlayRivalsTurn();
    co_await CloseStep();
    ScorePick();
    UiGuideMask::Ins().Hide();
  }
  PlayerData::isadnextcase = false;
  Time::SetScale(1);
  co_await Seconds(1);
  co_await Judge();
  co_await endnext();
}

void UiLive::OpenStep(int step) {
  CurPkDataUseIndex = step;
  CurChooseIndex = kNoPick;
  is_choosing_ = true;
  StartTimer();
  Time::SetScale(kChoosingTimeScale);
  ChooseRoot.Open(pkData->PkList[step], pkData->PkAdList[step]);
}

void UiLive::StartTimer() {
  KillTweens(slin);
  KillTweens(effectpk);
  slin->SetFill(1);
  effectpk->SetLocalPosition({-kTimerEndX, 0});
  FillTo(slin, 0, usetime).With(Ease::kLinear);
  MoveToX(effectpk, kTimerEndX, usetime).With(Ease::kLinear);
}

// Lasts the whole step, whenever she picks.
Routine UiLive::PlayRivalsTurn() {
  const std::optional<float> wait = DrawRivalWait();
  if (!wait) {
    co_await Seconds(usetime);
    PeopleOhter->SetAnimation(kMovePassedOver, true);
    co_return;
  }
  co_await Seconds(*wait);
  SetOhter(DrawRivalPick(CurChooseIndex));
  co_await Seconds(usetime - *wait);
}

Routine UiLive::CloseStep() {
  SoundHelper::PlayEffect("complete");
  if (!is_choosing_) co_return;
  if (CurChooseIndex == kNoPick) SetChooseIndex(FallbackPick(pkData->PkAdList[CurPkDataUseIndex]));
  co_await CloseStrip();
}

Tween UiLive::CloseStrip() {
  is_choosing_ = false;
  return ChooseRoot.Close();
}

void UiLive::ScorePick() {
  tally_.EndStep(*pkData, CurPkDataUseIndex, CurChooseIndex);
  if (CurChooseIndex == kNoPick) {
    PeopleOwn->SetAnimation(kMovePassedOver, true);
  } else {
    OwnChooseDress[CurPkDataUseIndex] = pkData->PkList[CurPkDataUseIndex][CurChooseIndex];
  }
}

void UiLive::SetOhter(int index) {
  ChangeInto(*PeopleOhter, pkData->PkList[CurPkDataUseIndex].at(index));
  SendGift(DrawGiftForRival(pkData->PkFanceList[CurPkDataUseIndex][index]));
  tally_.AddRivalPick(*pkData, CurPkDataUseIndex, index);
}

void UiLive::SetChooseIndex(int index) {
  if (!is_choosing_ || index == CurChooseIndex) return;
  // A piece that cannot be put on must not stop the show, whose routine may be the caller.
  Guarded([&] { TryOn(index); });
}

void UiLive::TryOn(int index) {
  const int item = pkData->PkList[CurPkDataUseIndex].at(index);
  ownarr->SetActive(false);
  UiGuideMask::Ins().Hide();
  CurChooseIndex = index;
  ChangeInto(*PeopleOwn, item);
  ChooseRoot.Select(index);
}

void UiLive::ApplyPick() {
  Time::SetScale(1);
  CloseStrip();
  PlayEffctfontAni();
}

void UiLive::PlayEffctfontAni() {
  const std::string comment = fmt::format("comment{}", Random::Range(1, kComments + 1));
  SoundHelper::PlayEffect(comment);
  effctfont->SetSprite(UiManager::_instance->LoadSprite(AssetsPath::IconPath + comment));
  effctfont->object().BringToFront();
  effctfont->SetActive(true);
  effctfont->object().Get<Animator>()->Play("Burst");
  SendGift(DrawGiftForPlayer(pkData->PkFanceList[CurPkDataUseIndex].at(CurChooseIndex)));
}

void UiLive::ClickNewChoose() {
  AdsController::PlayRewardAd(Bind(this, &UiLive::DealAgain), kNewCardsPlacement);
}

void UiLive::DealAgain() {
  StopRoutines();
  PlayerData::isadnextcase = true;
  pkData->NewPkRam(CurPkDataUseIndex);
  CloseStrip().Then(this, [this] { StartRoutine(PKGameBegin(CurPkDataUseIndex)); });
}

}  // namespace glamlet
