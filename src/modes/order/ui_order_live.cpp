/*
 * Runs an order as a chain of steps, each later one opened by a timer that the pick before it
 * sets. SetShow resets the run, reads the row into pkData and opens step 0. A card tap reaches
 * SetChooseIndex, which dresses the customer, and ClickNext then banks the score and either
 * schedules PKGameBegin or goes to Finish. CurChooseIndex and confirmed_ decide which taps count,
 * while stepindex names the step being played. Finish sets off the score bar and the last pose,
 * and a delay later ShowResult passes stars and outfit on.
 */
#include "modes/order/ui_order_live.h"

#include "engine/skeleton/skeleton_graphic.h"
#include "foundation/prelude.h"
#include "foundation/ui/ui_comm_bg.h"
#include "modes/order/ui_order_live_end.h"
#include "modes/shared/figures.h"
#include "progression/guide/ui_guide_mask.h"
#include "services/ads/ads_controller.h"
#include "services/analytics/analytics_controller_client.h"
#include "wardrobe/avatar/move_line.h"

namespace glamlet {
namespace {

constexpr char kAdvertPlacement[] = "订单结算插屏";

constexpr Footing kCustomerFooting{{0, -480}, 0.6f};

constexpr float kStepPauseSeconds = 1;
constexpr float kBarDelaySeconds = 0.6f;
constexpr float kBarFillSeconds = 0.5f;
constexpr float kBarHeight = 616;

// Heights are measured from the middle of the bar: fill 0 gives -308, 0.5 gives 0 and 1 gives 308.
float BarTipY(float fill) { return (fill - 0.5f) * kBarHeight; }

class OrderLiveChooseItem : public OptionCard {
 public:
  using OptionCard::OptionCard;

  // The card only reports its position, and UiOrderLive decides whether the tap counts.
  void ClickChoose() override { UiOrderLive::Ins().SetChooseIndex(index); }
};

}  // namespace

void UiOrderLive::Init(Object& obj) {
  Panel::Init(obj);
  animator_ = obj.Get<Animator>();
  emoji = Find<SkeletonGraphic>("peoplerootown/emoji");
  ChooseRoot.InitWith<OrderLiveChooseItem>(*Find("ChooseRoot"));
  HeadRoot = Find("HeadRoot");
  headtext = Find<Text>("HeadRoot/HeadBg/HeadText");
  for (int i = 0; i < kOrderStepCount; ++i) {
    orderTypeItems[i].Init(*Find(fmt::format("OrderStep/{}", i)));
  }
  for (int i = 0; i < kOrderStarCount; ++i) {
    stararr[i] = Find(fmt::format("SorceInRoot/Starbg{}/Star", i));
  }
  slin = Find<Image>("SorceInRoot/in");
  effctpk = Find("SorceInRoot/in/effect_pk");
  score_box_ = Find<Animator>("SorceRoot");
  TxtSource = Find<Text>("SorceRoot/val");
  Bt_Next = Find<Button>("Bt_Next");
  Bt_NextGray = Find("Bt_NextGray");
  Bt_Next->OnClick(this, &UiOrderLive::ClickNext);
}

void UiOrderLive::SetShow(int Case) {
  Show();
  curcase = Case;
  emoji->SetActive(false);
  animator_->Play("UiOrderLiveOpen");
  InitData();
  HeadRoot->SetActive(true);

  pkData.emplace(GlobalExcelData::orderLevelExcelData->Require(Case));
  headtext->SetTerm(pkData->excconfig->TitleID);
  ShowPerson(PeopleOwn, *Find("peoplerootown"), pkData->peopleid, kCustomerFooting);
  // The figure was just placed under the same root as the emoji, which is therefore raised
  // afterwards to stay in front of her.
  emoji->object().BringToFront();
  for (int i = 0; i < kOrderStepCount; ++i) {
    orderTypeItems[i].SetItem(pkData->TypeList[i]);
    orderTypeItems[i].SetType(StepState::kPending);
  }
  // InitData has zeroed OwnSource, so this redraws the number and the stars for a total of 0.
  ShowTotal();
  SetPanelFirst();
  // One slot for each step from the start, because ClickNext writes by index and does not append.
  OwnChooseDress.assign(kOrderStepCount, 0);

  UiCommBg::Ins().SetPlace(pkData->excconfig->Img);
  slin->SetFill(0);
  effctpk->SetLocalPosition({0, BarTipY(0)});
  PKGameBegin(0);
}

void UiOrderLive::InitData() {
  CurChooseIndex = kNoPick;
  OwnSource = 0;
  stepindex = 0;
}

// A step.

void UiOrderLive::PKGameBegin(int PKDataIndex) {
  // The marker of the step before turns to done only here, after the pause, and not at the tap.
  // Step 0 has none before it.
  if (PKDataIndex > 0) orderTypeItems[PKDataIndex - 1].SetType(StepState::kDone);
  orderTypeItems[PKDataIndex].SetType(StepState::kCurrent);
  OfferNext(false);
  CurChooseIndex = kNoPick;
  confirmed_ = false;
  CurStepDress = pkData->PkList[PKDataIndex];
  CurAdDress = pkData->PkAdList[PKDataIndex];
  CurSource = pkData->PkSourceList[PKDataIndex];
  ChooseRoot.Open(CurStepDress, CurAdDress);
}

// Exactly one of the two is shown, the working button or its gray double.
void UiOrderLive::OfferNext(bool offered) {
  Bt_Next->SetActive(offered);
  Bt_NextGray->SetActive(!offered);
}

void UiOrderLive::SetChooseIndex(int index) {
  // Between a confirmed pick and the next step, stepindex has moved on while the old cards are
  // still held here, so a late tap must not change the pick.
  if (confirmed_ || index == CurChooseIndex) return;
  OfferNext(true);
  UiGuideMask::HideIfLoaded();
  CurChooseIndex = index;
  ChangeInto(*PeopleOwn, CurStepDress[index]);
  ChooseRoot.Select(index);
}

void UiOrderLive::ClickNext() {
  // Without confirmed_, a second tap during the pause would score the same card again and skip a
  // step.
  if (confirmed_ || CurChooseIndex == kNoPick) return;
  confirmed_ = true;
  const int item = CurStepDress[CurChooseIndex];
  const int card_score = CurSource[CurChooseIndex];
  ReportPick(item);
  OwnChooseDress[stepindex] = item;
  ChooseRoot.Close();

  OwnSource += card_score;
  score_box_->Play(stepindex == 0 ? "UiOrderLiveSorceRootOpen" : "UiOrderLiveSorceRootVal");
  ShowTotal();
  emoji->SetActive(true);
  // The last pick, at stepindex 5 of six steps, gets no reaction, since StrikePose is about to
  // animate her itself.
  if (stepindex == kOrderStepCount - 1) return Finish();

  React(card_score);
  ++stepindex;
  OfferNext(false);
  // The callback reads stepindex when it fires, so it opens the step that the increment above has
  // selected. Until then confirmed_ stays true and blocks taps.
  Delay(this, kStepPauseSeconds, [this] { PKGameBegin(stepindex); });
}

void UiOrderLive::ReportPick(int item) const {
  AnalyticsControllerClient::AnalyticsUiClick("order_next");
  AnalyticsControllerClient::AnalyticsBodyDress(kOrderMode, "clothes", curcase,
                                                static_cast<int>(SlotOf(item)), item);
}

void UiOrderLive::ShowTotal() {
  TxtSource->SetNumber(OwnSource);
  for (int i = 0; i < kOrderStarCount; ++i) stararr[i]->SetActive(i < OrderStars(OwnSource));
}

void UiOrderLive::React(int card_score) {
  const OrderReaction reaction = ReactionTo(card_score);
  const MoveAnimeExcelItem& thought = GlobalExcelData::moveAnimeExcelData->Require(reaction.emoji);
  emoji->Play(thought.MoveAnimeID, thought.IsLoop);
  PeopleOwn->SetAnimation(reaction.move, false);
  SoundHelper::PlayEffect(reaction.sound);
}

// The ending.

void UiOrderLive::Finish() {
  orderTypeItems.back().SetType(StepState::kDone);
  animator_->Play("UiOrderLiveClose01");
  Bt_Next->SetInteractable(false);
  // Both delays in this method count from now: the bar starts at 0.6 s and is full at 1.1 s,
  // whereas the result waits for the seconds that belong to the chosen ending.
  Delay(this, kBarDelaySeconds, &UiOrderLive::FillScoreBar);

  const OrderPkData::Ending ending = pkData->EndingFor(OrderStars(OwnSource));
  StrikePose(ending.move);
  Delay(this, ending.seconds, &UiOrderLive::ShowResult);
}

void UiOrderLive::FillScoreBar() {
  const float fill = OrderBarFill(OwnSource);
  // Bar and sparkle get the same end point and duration, so they arrive together. A fill of 0.75
  // takes the sparkle to 154.
  FillTo(slin, fill, kBarFillSeconds);
  MoveToY(effctpk, BarTipY(fill), kBarFillSeconds);
}

void UiOrderLive::StrikePose(int move) {
  // The sound is a fallback for when PlayMoveWithLine returns false.
  if (!PlayMoveWithLine(*PeopleOwn, move, Speaker::kPlayer, UiBubble::kLowerInOrders)) {
    SoundHelper::PlayEffect("interactive1");
  }
}

void UiOrderLive::ShowResult() {
  PeopleOwn->Hide();
  animator_->Play("UiOrderLiveClose");
  score_box_->Play("UiOrderLiveSorceRootClose");
  AdsController::PlayNullInsertAd(kAdvertPlacement);
  // This panel is not hidden here. UiOrderLiveEnd does that on its way back to the map.
  UiOrderLiveEnd::Ins().SetShow(OrderStars(OwnSource), pkData->peopleid, OwnChooseDress, curcase);
}

}  // namespace glamlet
