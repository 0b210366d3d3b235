/*
 * Shows how the show ended and settles what it pays. SetShow dresses the figure, lets her react to
 * the verdict and puts the rewards on offer, but changes none of the player's totals. That is left
 * to Collect, which counts the show, adds the fans and starts the payout of diamonds. When the
 * payout is over, Leave closes the show beneath and chooses the next screen by the verdict.
 */
#include "modes/pk/ui_live_end.h"

#include "foundation/app/dues.h"
#include "foundation/prelude.h"
#include "foundation/ui/loading_panel.h"
#include "foundation/ui/ui_bubble.h"
#include "foundation/ui/ui_comm_bg.h"
#include "modes/pk/ui_live.h"
#include "progression/league/ui_rank_list.h"
#include "progression/main/ui_main.h"
#include "services/analytics/analytics_controller_client.h"
#include "wardrobe/avatar/moves.h"
#include "wardrobe/player/player_data.h"

namespace glamlet {
namespace {

constexpr char kActivity[] = "PK";
// Indexed with the number of the verdict, so the order has to follow the enum: 0 win, 1 draw, 2
// lose.
constexpr const char* kEntrances[] = {"Win", "Draw", "Lose"};  // By verdict.

constexpr float kStampScale = 1.5f;
constexpr float kStampSeconds = 0.5f;
constexpr float kRaysScale = 150;

void AwardTrophy() {
  ++PlayerData::Trophy;
  PlayerData::CheckNeedChance();
}

}  // namespace

void UiLiveEnd::Init(Object& obj) {
  UiBase::Init(obj);
  layout_.Init(obj);
  layout_.OnCollect(this, &UiLiveEnd::Collect);
  MainItem.Init(*Find("RoleItem"));
  MainItem.FollowPlayer(true);
}

void UiLiveEnd::SetShow(Verdict iswinner, int fans, int roleid, std::span<const int> dresss) {
  Show();
  isWinner = iswinner;
  AnalyticsControllerClient::AnalyticsGameEnd(kActivity, PlayerData::Level,
                                              static_cast<int>(iswinner), 0);

  // Ends what a former result may have left running before the panel is filled again.
  StopRoutines();
  UiBubble::Ins().Hide();
  layout_.HideCelebration();
  // ShowDressed hands back the figure that it has dressed, and she is the one who reacts.
  React(layout_.ShowDressed(roleid, dresss));
  OfferRewards(fans);
  object().Get<Animator>()->Play(kEntrances[static_cast<int>(iswinner)]);
}

void UiLiveEnd::React(SpinePeoPleItem& figure) {
  switch (isWinner) {
    case Verdict::kWin:
      figure.SetAnimation(ConstantInt(Constant::kWinMove), false);
      SoundHelper::PlayEffect("level_WIN");
      break;
    case Verdict::kDraw:
      figure.SetAnimation(kMoveDraw, false);
      SoundHelper::PlayEffect("level_DRAW");
      break;
    case Verdict::kLose:
      figure.SetAnimation(kMoveLose, false);
      SoundHelper::PlayEffect("level_LOSE");
      SoundHelper::PlayEffect("lose");
      break;
  }
}

void UiLiveEnd::OfferRewards(int fans) {
  // With this show among those played.
  const PkReward reward = RewardFor(isWinner, fans, PlayerData::liveGameNum + 1);
  // Kept for Collect, so that she is paid the number she was shown. The diamonds are likewise what
  // the layout returns, not the reward's own figure.
  addfunc = reward.fans;
  layout_.OfferFans(addfunc);
  addnub = layout_.OfferDiamonds(reward.diamonds);
  layout_.OfferTrophies(reward.trophies);
}

void UiLiveEnd::HeadAni(bool iswinner) {
  Log::Error("{}", iswinner);
  const Ref<Object> title = Find(iswinner ? "HeadRoot/Win" : "HeadRoot/Lose");
  title->SetActive(true);
  // Starts half as large again and clear, then shrinks to full size as it fades in.
  title->SetScale(kStampScale);
  title->GetOrAdd<CanvasGroup>()->SetAlpha(0);
  FadeTo(title, 1, kStampSeconds);
  const Tween stamp = ScaleTo(title, 1, kStampSeconds).With(Ease::kInOutBack);
  if (!iswinner) return;

  const Ref<Object> rays = title->Find("Rays");
  // The rays stay at nothing until the title has landed; only then do they grow and the
  // celebration start.
  rays->SetScale(0);
  stamp.Then(this, [this, rays] {
    ScaleTo(rays, kRaysScale, kStampSeconds);
    StartRoutine(playheartani());
  });
}

// The show counts only now, with its fans, so that no save ever holds the one without the other:
// the interstitial that comes with this screen saves the game as it takes the focus.
void UiLiveEnd::Collect() {
  StopRoutines();
  layout_.HideOffer();
  PlayerData::CostLv(1);
  ++PlayerData::liveGameNum;
  PlayerData::CostFans(addfunc);
  // The trophy is only put down as owed here. LeaveForLeague calls the stored action after the
  // payout, and only a win gets there.
  if (isWinner == Verdict::kWin) award_trophy_ = Dues::Owe(&AwardTrophy);
  layout_.PayOut(addnub, Bind(this, &UiLiveEnd::Leave), kActivity);
}

void UiLiveEnd::Leave() {
  // The show has stayed open under the result until now.
  UiLive::Ins().Hide();
  if (isWinner == Verdict::kWin) return LeaveForLeague();
  // Undoes the backdrop that the show set for its level.
  UiCommBg::Ins().SetDefault();
  // The loading panel takes both halves of the change: hiding this result and opening the main
  // screen.
  LoadingPanel::Ins().SetShow(Bind(this, &UiLiveEnd::Hide), [] { UiMain::Ins().SetShow(); });
}

void UiLiveEnd::LeaveForLeague() {
  Hide();
  // Paid before the list opens, so that the list comes up with the trophy already hers.
  award_trophy_();
  UiRankList::Ins().SetShow();
}

}  // namespace glamlet
