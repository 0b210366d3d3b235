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
