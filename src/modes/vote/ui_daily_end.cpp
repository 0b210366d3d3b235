/*
 * Works out the reward for the vote, pays it once and returns to the main screen. SetShow sets the
 * amount, and both buttons lead to Pay, the second by way of a rewarded advert. Pay blocks input
 * and starts the coin animation, whose end calls EndVote. EndVote marks the vote as done, hides
 * the voting panel and hands over to the loading panel, which gets the calls that hide this panel
 * and show the main one.
 */
#include "modes/vote/ui_daily_end.h"

#include <utility>

#include "foundation/app/dues.h"
#include "foundation/prelude.h"
#include "foundation/ui/click_par.h"
#include "foundation/ui/loading_panel.h"
#include "foundation/ui/ui_comm_bg.h"
#include "modes/vote/ui_daily.h"
#include "progression/main/ui_main.h"
#include "services/ads/ads_controller.h"
#include "services/analytics/analytics_controller_client.h"
#include "wardrobe/dress/dress_data.h"
#include "wardrobe/player/player_data.h"

namespace glamlet {
namespace {

constexpr char kActivity[] = "Vote";
constexpr char kCollectPlacement[] = "每日投票结算插屏";
constexpr char kDoublePlacement[] = "每日投票翻倍";
constexpr int kReportedLevel = 1;
constexpr int kDiamondsForVoting = 50;
constexpr int kDiamondsPerRightAnswer = 10;
constexpr int kAdvertFactor = 2;

void MarkVoted() {
  PlayerData::StampToday();
  PlayerData::GetDayDailyCoin = true;
}

}  // namespace

void UiDailyEnd::Init(Object& obj) {
  Panel::Init(obj);
  TextReward = Find<Text>("getcoin/HeadText");
  Find<Button>("Bt_Left")->OnClick(this, &UiDailyEnd::ClickGet);
  Find<Button>("Bt_Right")->OnClick(this, &UiDailyEnd::ClickAd);
  dimonditem.Init(*Find("CoinItem"));
  dimonditem.Follow(CoinType::kDiamonds);
}

void UiDailyEnd::SetShow(int nub) {
  Show();
  SetPanelFirst();
  AnalyticsControllerClient::AnalyticsGameEnd(kActivity, kReportedLevel, DressData::TodaysRow(),
                                              nub);
  // Four right answers give 50 + 10 * 4 = 90 diamonds, or 180 with the advert. No right answer
  // still gives 50.
  reward = kDiamondsForVoting + kDiamondsPerRightAnswer * nub;
  TextReward->SetNumber(reward);
  Find<Text>("Answers/count")->SetNumber(nub);
}

void UiDailyEnd::Hide() {
  // Lifts the block that Pay puts on input.
  UiManager::_instance->ShowNotClick(false);
  Panel::Hide();
}

void UiDailyEnd::ClickGet() {
  // Pay follows at once and does not depend on how the advert goes.
  AdsController::PlayNullInsertAd(kCollectPlacement);
  Pay(reward);
}

// Input stays open until there is something to pay, because no word comes of an advert that was not
// ready or not watched.
void UiDailyEnd::ClickAd() {
  AdsController::PlayRewardAd(Bind(this, [this] { Pay(kAdvertFactor * reward); }),
                              kDoublePlacement);
}

void UiDailyEnd::Pay(int diamonds) {
  // Both buttons can get here, for instance when the player collects before an advert reports
  // back. The first call wins and the rest pay nothing.
  if (std::exchange(paid_, true)) return;
  // The mark is owed before the animation starts, and EndVote settles it through the action kept
  // here.
  mark_voted_ = Dues::Owe(&MarkVoted);
  UiManager::_instance->ShowNotClick(true);
  ClickPar::Ins().ShowCoinAni(TextReward->object().world_position(),
                              dimonditem.icon->object().world_position(), -diamonds,
                              Bind(this, &UiDailyEnd::EndVote), kActivity);
}

void UiDailyEnd::EndVote() {
  mark_voted_();
  UiCommBg::Ins().SetDefault();
  UiDaily::Ins().Hide();
  // Hide is handed over, not called, so input stays blocked until the loading panel runs it.
  LoadingPanel::Ins().SetShow(Bind(this, &UiDailyEnd::Hide), [] { UiMain::Ins().SetShow(); });
}

}  // namespace glamlet
