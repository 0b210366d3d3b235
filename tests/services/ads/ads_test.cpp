#include "engine/scene/focus.h"
#include "engine/storage/preferences.h"
#include "foundation/app/game_main.h"
#include "foundation/framework/event_center.h"
#include "services/ads/ads_controller.h"
#include "services/ads/ads_tp_platform.h"
#include "services/analytics/sdk_local_data.h"
#include "services/sdk/sdk_events.h"
#include "services/sdk/sdk_id.h"
#include "services/services_test.h"
#include "wardrobe/player/player_data.h"

namespace glamlet {
namespace {

using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::IsEmpty;

// Each reward stores the thread it ran on, so the size of rewards_ counts the payments and its
// entries show where they were made.
class AdvertThreadTest : public ServicesTest {
 protected:
  // The first two seconds take no rewarded request.
  static void Start(AdvertEnding ending) {
    desktop().adverts.SetEnding(ending);
    StartGame();
    Play(2);
    // Throws away the reports of the start, so that later checks see only those of the adverts.
    TakeNames();
  }
  void Request() {
    AdsController::PlayRewardAd([this] { rewards_.push_back(std::this_thread::get_id()); }, "suit");
  }
  static AdsTpPlatform& platform() {
    // The cast to a reference throws if another platform was created, so a wrong setup cannot go
    // unnoticed.
    return dynamic_cast<AdsTpPlatform&>(AdsController::adsInstance());
  }

  std::vector<std::thread::id> rewards_;
};

// All endings run in one session, so an ending that left the advert marked as playing would spoil
// the next case. The totals stay at 1 after the first; video_fail closes the funnel even of a paid
// advert, and with none to show the funnel stops at video_noAds.
TEST_F(AdvertThreadTest, OnlyAWatchedAdvertPaysAndEveryEndingLetsTheNextOnePlay) {
  const Texts unpaid{"video_click", "video_play", "video_fail"};
  const struct {
    AdvertEnding ending;
    int rewards_so_far;
    Texts funnel;
  } cases[] = {
      {AdvertEnding::kReward, 1, {"video_click", "video_play", "video_success", "video_fail"}},
      {AdvertEnding::kFail, 1, unpaid},
      {AdvertEnding::kSkip, 1, unpaid},
      {AdvertEnding::kNone, 1, {"video_click", "video_noAds"}},
  };
  Start(AdvertEnding::kManual);
  for (const auto& [ending, rewards_so_far, funnel] : cases) {
    SCOPED_TRACE(static_cast<int>(ending));
    desktop().adverts.SetEnding(ending);
    Request();
    Play(1.1);
    EXPECT_EQ(TakeNames("video_"), funnel);
    EXPECT_EQ(std::ssize(rewards_), rewards_so_far);
    EXPECT_EQ(SDKLocalData::RewardAdShowedCount.Get(), rewards_so_far);
    EXPECT_TRUE(Focus::focused());
    EXPECT_FALSE(desktop().device.advert_playing());
  }
}

TEST_F(AdvertThreadTest, TheHouseAdvertTakesTheFocusAndPaysOnlyAfterItsCountdown) {
  Start(AdvertEnding::kManual);
  // The countdown lasts three seconds: closing at 2.8 pays nothing, at 3.1 once. Even then the
  // reward waits for the closing.
  for (const auto& [watched, rewards] : {std::pair{2.8, 0u}, {3.1, 1u}}) {
    Request();
    EXPECT_TRUE(Focus::focused()) << "the game must not be saved halfway through a handler";
    Play(watched);
    EXPECT_FALSE(Focus::focused());
    EXPECT_THAT(TakeReports(), Contains(HasSubstr(R"(app_background {"mode_name":"ad")")));
    EXPECT_THAT(rewards_, IsEmpty());
    Tap("HouseAdvert/Bt_Close");
    // The second tap comes while the advert is closing and must not pay again.
    Tap("HouseAdvert/Bt_Close");
    Play(1);
    EXPECT_FALSE(IsActive("HouseAdvert"));
    EXPECT_EQ(rewards_.size(), rewards);
  }
}

TEST_F(AdvertThreadTest, RequestsTooSoonAfterAnotherAreIgnored) {
  Start(AdvertEnding::kNone);
  Request();
  Play(1.9);
  // The ending is changed first, so that the early request would pay if it were let through; no
  // new name in the funnel shows that it was dropped.
  desktop().adverts.SetEnding(AdvertEnding::kReward);
  Request();
  EXPECT_EQ(TakeNames("video_"), (Texts{"video_click", "video_noAds"}));

  // This completes two seconds since the request that found no advert, and the next one is
  // accepted.
  Play(0.1);
  Request();
  // Going frame by frame stops right at the payment, so the 0.4 seconds that follow are counted
  // from there. The limit of 60 frames keeps a missing reward from hanging the test.
  for (int frame = 0; frame < 60 && rewards_.empty(); ++frame) Play(FrameLoop::kFrameSeconds);
  Play(0.4);
  Request();
  Play(2);
  EXPECT_EQ(rewards_.size(), 1u);
}

// The reward must not run inside the request itself, as the caller may not be ready for it. The
// two interstitial calls leave no report at all while adverts are off.
TEST_F(AdvertThreadTest, WithAdvertsOffARewardComesInALaterFrameAndOnlyOnce) {
  Start(AdvertEnding::kManual);
  GameMain::_instance->_isLoadMovie = false;
  Request();
  EXPECT_THAT(rewards_, IsEmpty());
  AdsController::PlayNullInsertAd("back");
  AdsController::PlayInsertAd("tab");
  Play(0.1);
  EXPECT_EQ(rewards_.size(), 1u);
  EXPECT_EQ(TakeNames(), (Texts{"video_click", "video_success", "video_fail"}));
}

TEST_F(AdvertThreadTest, OnlyTheUnpacedInterstitialShowsAndAFailedOneEnds) {
  Start(AdvertEnding::kManual);
  AdsController::PlayInsertAd("tab");
  EXPECT_FALSE(IsActive("HouseAdvert"));
  AdsController::PlayNullInsertAd("back");
  Play(0.5);
  Tap("HouseAdvert/Bt_Close");
  Play(1);
  EXPECT_EQ(TakeNames("insert_"), (Texts{"insert_all", "insert_select", "insert_show"}));
  // Both calls are counted here, though just one led to an advert on the screen; the next counter
  // holds only those that were shown.
  EXPECT_EQ(PlayerData::PlayInsetAdNub, 2);
  EXPECT_EQ(SDKLocalData::IntsertAdShowedCount.Get(), 1);

  desktop().adverts.SetEnding(AdvertEnding::kFail);
  AdsController::PlayNullInsertAd("back");
  Play(1);
  // Were this still true after a failure, the game would go on believing that an advert is
  // running.
  EXPECT_FALSE(AdsController::GetIsPlayingRewardAdOrInsertAd());
  EXPECT_EQ(SDKLocalData::IntsertAdShowedCount.Get(), 1) << "One that failed to show is not seen";
}

TEST_F(AdvertThreadTest, AdvertsStartOnceWhenTheAndroidSideAllowsAndAreHeardOnTheMainThread) {
  desktop().device.SetAdsAllowed(false);
  Start(AdvertEnding::kReward);
  AdsController::PlayNullInsertAd("back");
  // Before adverts are allowed, an interstitial is reported as chosen but not available, and
  // nothing waits to be shown later.
  EXPECT_EQ(TakeNames(), (Texts{"insert_select", "insert_nonet"}));

  std::vector<std::thread::id> loads;
  LumoSDK::EventCenter::AddListener(SDKInitType::InitSuccess, NoOwner(),
                                    [&](SDKInitSuccessType kind) {
                                      if (kind == SDKInitSuccessType::RewardInitSuccess)
                                        loads.push_back(std::this_thread::get_id());
                                    });
  desktop().device.SetAdsAllowed(true);
  // Permission given twice must start the adverts once, which the single entry in loads confirms
  // below.
  desktop().device.SetAdsAllowed(true);
  Request();
  // Without waiting for the SDK's thread, so that the sanitizer sees both at work.
  while (rewards_.empty()) Step();
  EXPECT_EQ(loads, std::vector{std::this_thread::get_id()});
  EXPECT_THAT(rewards_, Each(std::this_thread::get_id()));
}

// The waits add up: the banner is absent at 28.5 and again at 58.5 seconds, half a minute apart,
// and back but hidden at 31.5. Asking for it never makes it visible.
TEST_F(AdvertThreadTest, TheBannerStaysHiddenAndIsRenewedEveryHalfMinute) {
  using enum HouseMediation::BannerState;
  Start(AdvertEnding::kManual);
  AdsController::ShowBanner();
  for (const auto& [wait, state] :
       {std::pair{27.5, kHidden}, {1, kAbsent}, {3, kHidden}, {27, kAbsent}}) {
    Play(wait);
    EXPECT_EQ(desktop().adverts.banner(), state);
  }
}

// The ecpm is a price for a thousand impressions, so 4 is worth 0.004. That is less than a cent,
// and the first batch has no total yet.
TEST_F(AdvertThreadTest, AnImpressionIsReportedFourWaysAndSummedUpToWholeCents) {
  Start(AdvertEnding::kReward);
  Request();
  Play(1);
  EXPECT_THAT(TakeReports(),
              Contains(HasSubstr(R"(ads_revenue {"revenue":0.004,"adzcode":"RewardVideo")")));
  const std::string parameters =
      R"( {"platform":"HouseMediation","source":"House","format":"RewardVideo",)"
      R"("unit_name":"House","currency":"USD","value":0.004})";
  EXPECT_EQ(TakeReports(Channel::kAnalytics),
            (Texts{"advert_impression" + parameters, "Ad_Impression_Revenue" + parameters}));
  EXPECT_EQ(TakeNames("", Channel::kRevenue), Texts{"impression"});
  EXPECT_THAT(TakeReports(Channel::kAttribution),
              Contains(HasSubstr(R"({"country":"US","ad_unit":")" + SDKID::TpRewardVideoId +
                                 R"(","ad_type":"RewardVideo","placement":"place"})")));

  // 7 adds 0.007 and brings the sum to 0.011, past one cent, so a third event carries the whole
  // sum and the saved one returns to 0.
  platform().OnGlobalAdImpression({{"ecpm", 7}, {"isBiddingNetwork", true}});
  Step();
  const auto reports = desktop().journal.Take(Channel::kAnalytics);
  ASSERT_EQ(reports.size(), 3u);
  EXPECT_EQ(reports[0].params["unit_name"], "Bidding");
  EXPECT_EQ(reports[2].name, "Total_Ads_Revenue_001");
  EXPECT_DOUBLE_EQ(reports[2].params["value"], 0.011);
  // The fallback of -1 tells a sum that was reset from one that was never saved.
  EXPECT_EQ(Preferences::Get("ads_revenue", -1.0), 0);
}

// A number may come as text: "12.5" is read whole, while "12.5x" counts as 12 and "nan" as 0. An
// unknown unit is named Null, a missing one stays empty.
TEST_F(AdvertThreadTest, OddImpressionDataIsReadWithCare) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"ecpm":200,"tpAdUnitId":"other"})", R"("revenue":0.2,"adzcode":"Null")"},
      {R"({"ecpm":"12.5"})", R"("revenue":0.0125,"adzcode":"")"},
      {R"({"ecpm":"12.5x"})", R"("revenue":0.012,)"},
      {R"({"ecpm":"nan"})", R"("revenue":0.0,)"},
      {"{}", R"("revenue":0.0,)"},
  };
  Start(AdvertEnding::kManual);
  for (const auto& [impression, expected] : cases) {
    platform().OnGlobalAdImpression(Json::parse(impression));
    EXPECT_THAT(TakeReports(), Contains(HasSubstr(expected))) << impression;
  }
  // 200 is still reported, 201 is not, and a null impression is passed over without a report.
  platform().OnGlobalAdImpression({{"ecpm", 201}});
  platform().OnGlobalAdImpression(nullptr);
  EXPECT_THAT(TakeReports(), IsEmpty());
}

}  // namespace
}  // namespace glamlet
