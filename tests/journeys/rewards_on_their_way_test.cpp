// Closing the window while a reward is on its way neither loses it nor lets it be had twice.

#include "journeys/steps.h"

namespace glamlet {
namespace {

constexpr int kDiamonds = 500;
constexpr double kSomeCoinsHaveLanded = 1.5;

class RewardsOnTheirWay : public Steps {
 protected:
  void Arrive(Json saved = Json::object(), const std::string& clock = "2026-03-07T10:00:00") {
    Start({.saved = PastTheTutorial(std::move(saved)), .clock = clock});
    PassTitle();
  }

  // The save holds `expected` when she leaves now, and no more when she comes back and waits.
  void ExpectOnLeaving(const Json& expected) {
    ExpectSaved(expected);
    Wait(10);
    ExpectSaved(expected);
  }

  // The interstitial that opens with a result saves the game as it takes the focus, and a player
  // may never come back from it. Gives the save that it wrote, once it holds `expected`.
  Json ExpectSavedBehindTheAdvert(const Json& expected) {
    Until("HouseAdvert");
    Wait(1);
    const Json saved = SavedOnDisk();
    for (const auto& [key, value] : expected.items()) EXPECT_EQ(saved[key], value) << key;
    TapWhenReady("HouseAdvert/Bt_Close");
    Gone("HouseAdvert");
    return saved;
  }
};

TEST_F(RewardsOnTheirWay, AVersusWinKeepsItsCoinsAndItsTrophy) {
  Arrive();
  TapWhenReady("UiMain/ButtonRoot/Bt_Live");
  WearInVersus(kBeachDayPieces);
  TapWhenReady("UiLiveEnd/Bt_Collect");
  Wait(kSomeCoinsHaveLanded);
  ASSERT_GT(Number("UiLiveEnd/CoinItem/value"), kDiamonds);
  ASSERT_LT(Number("UiLiveEnd/CoinItem/value"), kDiamonds + 300);
  ExpectOnLeaving({{"Diamond", kDiamonds + 300}, {"Trophy", 1}});
}

TEST_F(RewardsOnTheirWay, AVersusShowCountsOnlyWithItsReward) {
  Arrive();
  Advert("manual");
  TapWhenReady("UiMain/ButtonRoot/Bt_Live");
  WearInVersus(kBeachDayPieces);
  ExpectSavedBehindTheAdvert(
      {{"Level", 1}, {"liveGameNum", 0}, {"Diamond", kDiamonds}, {"Fans", 0}});
  const int fans = std::stoi(Text("UiLiveEnd/Rewards/Fans/value").substr(1));
  TapWhenReady("UiLiveEnd/Bt_Collect");
  ExpectOnLeaving({{"Level", 2},
                   {"liveGameNum", 1},
                   {"Diamond", kDiamonds + 300},
                   {"Fans", fans},
                   {"Trophy", 1}});
}

TEST_F(RewardsOnTheirWay, ASoloShowCountsOnlyWithItsReward) {
  Arrive();
  Advert("manual");
  TapWhenReady("UiMain/ButtonRoot/Bt_OnLive");
  DressToTheTheme();
  Tap("DressPanel/rightPanel/pkBtn");
  const Json saved = ExpectSavedBehindTheAdvert({{"OneLevel", 1}, {"oneLiveGameNum", 0}});
  Wait(4);  // The gifts land.
  const int fans = std::stoi(Text("LiveEndPanel/Rewards/Fans/value").substr(1));
  const int diamonds = Number("LiveEndPanel/Bt_Collect/amount");
  Tap("LiveEndPanel/Bt_Collect");
  TapWhenReady("UiTip/bt_ok");
  ExpectOnLeaving({{"OneLevel", 2},
                   {"oneLiveGameNum", 1},
                   {"Diamond", saved["Diamond"].get<int>() + diamonds},
                   {"Fans", saved["Fans"].get<int>() + fans}});
}

TEST_F(RewardsOnTheirWay, APaidOrderIsOver) {
  Arrive();
  TapWhenReady("UiMain/Bt_Order");
  ServeCustomer();
  const int reward = Number("UiOrderLiveEnd/Bt_Collect/amount");
  ASSERT_GT(reward, 0);
  TapWhenReady("UiOrderLiveEnd/Bt_Collect");
  ExpectOnLeaving({{"Diamond", kDiamonds + reward}, {"OrderLevel", 2}});
}

TEST_F(RewardsOnTheirWay, AContestMarkedAsPaidHasPaid) {
  Arrive({{"GetDayDress", true}, {"GetMonthDat", 30007}, {"GetDayDressSource1", 150}},
         "2026-03-07T19:00:00");
  TapWhenReady("UiMain/Bt_Ootd");
  Until("UiOotdBegin/EndRoot");
  const int fans = Number("UiOotdBegin/EndRoot/icon1/txt_nub");
  const int reward = Number("UiOotdBegin/EndRoot/icon2/txt_nub");
  TapWhenReady("UiOotdBegin/EndRoot/Bt_Done");
  ExpectOnLeaving({{"Diamond", kDiamonds + reward}, {"Fans", fans}, {"GetDayDressCoin", true}});
}

TEST_F(RewardsOnTheirWay, AVoteIsPaidAndOverAlsoWhenSheLeavesBehindAnAdvert) {
  Arrive();
  CastVotes();
  const int reward = Number("UiDailyEnd/getcoin/HeadText");
  Advert("manual");
  TapWhenReady("UiDailyEnd/Bt_Left");
  Wait(2);
  ASSERT_TRUE(Shown("HouseAdvert"));
  EXPECT_EQ(Number("UiDailyEnd/CoinItem/value"), kDiamonds) << "The advert alone hurries nothing";
  ExpectSaved({{"Diamond", kDiamonds + reward}, {"GetDayDailyCoin", true}});
}

}  // namespace
}  // namespace glamlet
