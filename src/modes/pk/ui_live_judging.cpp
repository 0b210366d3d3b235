// The second half of the versus show: each contestant steps forward, speaks and gets her marks.
#include "foundation/prelude.h"
#include "modes/pk/ui_live.h"
#include "modes/pk/ui_live_end.h"
#include "services/ads/ads_controller.h"
#include "services/analytics/analytics_controller_client.h"
#include "wardrobe/avatar/move_line.h"
#include "wardrobe/avatar/moves.h"
#include "wardrobe/player/player_data.h"

namespace glamlet {
namespace {

constexpr Vec2 kSpotlight{0, -540};
constexpr float kSpotlightScale = 0.65f;
constexpr float kAsideX = 230;
constexpr float kScaleSeconds = 0.5f;
constexpr float kWalkSeconds = 1;
constexpr float kLastWalkSeconds = 0.5f;
constexpr float kBoardGapSeconds = 0.5f;
constexpr Color kShade{0.5f, 0.5f, 0.5f, 1};
constexpr char kResultPlacement[] = "直播结算插屏";

Tween WalkIntoSpotlight(SpinePeoPleItem& figure, float seconds) {
  figure.SetPanelFirst();
  figure.SetScale(kSpotlightScale, true, kScaleSeconds);
  // The growth to full size runs by itself in half a second; the tween returned is the walk, so
  // callers can act on her arrival.
  return MoveTo(figure.GetTransform(), kSpotlight, seconds);
}

}  // namespace

Routine UiLive::Judge() {
  ChooseRoot.Hide();
  animator_->Play("Judging");
  // Settled before any board goes up, as the marks lean towards the winner. The result screen gets
  // the same verdict later.
  iswinner = tally_.Decide();

  PeopleOhter->SetColor(kShade, true);
  // The speeches are stored the other way round from the characters: 1 is the player's and 0 the
  // rival's.
  StepForward(*PeopleOwn, pkData->talkid.at(1), Speaker::kPlayer);
  // One second for the walk and one for her speech before the first board rises.
  co_await Seconds(2);
  // In a draw neither side counts as the winner, so no board adds a point.
  co_await RaiseBoards(tally_.OwnSource, iswinner == Verdict::kWin);
  co_await Seconds(1);
  co_await LowerBoards();

  PeopleOwn->SetColor(kShade, true);
  StepAside(*PeopleOwn, -kAsideX);
  PeopleOhter->SetColor(kWhite, true);
  StepForward(*PeopleOhter, pkData->talkid.at(0), Speaker::kRival);
  co_await Seconds(1);
  // By now her second of walking aside is over, so she comes to rest as the rival starts to speak.
  PeopleOwn->SetAnimation(kMoveIdle, true);
  co_await Seconds(1);
  // The verdict is from the player's side, so her loss is the rival's win.
  co_await RaiseBoards(tally_.AiSource, iswinner == Verdict::kLose);
  co_await LowerBoards();
  co_await Seconds(2);
  PeopleOhter->SetAnimation(kMoveIdle, true);
  co_await Seconds(1);

  PeopleOwn->SetColor(kWhite, true);
  StepAside(*PeopleOwn, -kAsideX);
  StepAside(*PeopleOhter, kAsideX);
  co_await Seconds(kWalkSeconds);
}

void UiLive::StepForward(SpinePeoPleItem& figure, int speech, Speaker speaker) {
  // Returns at once, and Judge times its own waits to match. The figure is captured by reference,
  // so she must outlive the walk.
  WalkIntoSpotlight(figure, kWalkSeconds).Then(&figure, [&figure, speech, speaker] {
    figure.SetAnimation(kMovePresent, false);
    SayLineOf(figure, speech, speaker);
  });
}

void UiLive::StepAside(SpinePeoPleItem& figure, float x) {
  figure.SetScale(kStageScale, true, kScaleSeconds);
  MoveTo(figure.GetTransform(), {x, kStageY}, kWalkSeconds);
}

Routine UiLive::RaiseBoards(int total, bool won) {
  SoundHelper::PlayEffect("plause");
  for (SorceItem& board : sorceItems) {
    SoundHelper::PlayEffect("paizi");
    // Each judge draws her own mark, so the winner's boards can differ by a point. The mark is set
    // before the board rises into view.
    board.SetSource(DrawBoardMark(total, won));
    board.PlayAni(true);
    co_await Seconds(kBoardGapSeconds);
  }
}

Routine UiLive::LowerBoards() {
  for (SorceItem& board : sorceItems) {
    board.PlayAni(false);
    co_await Seconds(kBoardGapSeconds);
  }
}

Routine UiLive::endnext() {
  animator_->Play("Leave");
  WalkIntoSpotlight(*PeopleOwn, kLastWalkSeconds);
  co_await Seconds(kLastWalkSeconds);
  HeadRoot->SetActive(false);
  SoundHelper::Ins().StopBackSound();
  ReportWornPieces();
  // The result screen dresses a figure of its own from the character and the list of pieces.
  PeopleOwn->Hide();
  AdsController::PlayNullInsertAd(kResultPlacement);
  // The pieces go over as a view of this panel's list, not as a copy. The panel itself stays open
  // until the result is left.
  UiLiveEnd::Ins().SetShow(iswinner, tally_.OwnFans, pkData->peopleid[0], OwnChooseDress);
}

void UiLive::ReportWornPieces() const {
  for (const int item : OwnChooseDress) {
    // Steps that passed without a pick have no piece to report.
    if (item == kNoItem) continue;
    AnalyticsControllerClient::AnalyticsBodyDress("live", "clothes", PlayerData::BeginPlayNub,
                                                  static_cast<int>(SlotOf(item)), item);
  }
}

}  // namespace glamlet
