/*
 * Checks the events the game sends and the counters they carry: levels, days of use, time in front
 * and milestones. Reports gather in a journal that each Take call empties, so the order of the
 * calls decides what a check sees. The counters live in saved data and build up within a test,
 * which is why the cases of a table depend on those before them. Time passes only through Play or
 * a clock that is set.
 */
#include "engine/core/wall_clock.h"
#include "engine/scene/focus.h"
#include "foundation/app/game_only_time.h"
#include "services/analytics/af_manager.h"
#include "services/analytics/analytics_controller.h"
#include "services/analytics/analytics_controller_client.h"
#include "services/analytics/sdk_local_data.h"
#include "services/analytics/usage_days.h"
#include "services/analytics/varnik_controller.h"
#include "services/services_test.h"
#include "wardrobe/player/player_data.h"

namespace glamlet {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

using AnalyticsTest = ServicesTest;

// Durations are rounded to the nearest whole second with halves going to the even one: 2.5 gives 2
// and 3.5 gives 4.
TEST_F(AnalyticsTest, EventsKeepTheirOrderAndTypesAndEndWithTheUsageCounters) {
  StartGame();
  TakeNames();
  AnalyticsControllerClient::AnalyticsGameEnd("live", 3, 50, 80);
  AnalyticsControllerClient::AnalyticsBodyDress("dress", "clothes", 12, 4, 401);
  AnalyticsController::UploadLoadingOverEvent(2.5f);
  AnalyticsController::UploadLoadingOverEvent(3.5f);
  // A list of names and values must pair up. This one has three entries, so nothing is sent, and
  // the four reports below are all there are.
  AnalyticsController::Event("odd", std::vector<Json>{"key", 1, "lonely"});
  EXPECT_THAT(
      TakeReports(),
      ElementsAre(R"(game_complete {"activity_name":"live","mode_level_score":80,"mode_level":3,)"
                  R"("mode_level_progress":50,"_day":1,"user_day":1,"user_24h":1})",
                  StartsWith(R"(item_use {"item_game":"dress","item_name":"12","mode_level":12,)"
                             R"("item_type1":4,"item_id":401,)"),
                  StartsWith(R"(app_home {"_duration":2,)"),
                  StartsWith(R"(app_home {"_duration":4,)")));
}

TEST_F(AnalyticsTest, TheCurrentLevelIsThatOfTheMode) {
  StartGame();
  PlayerData::BeginPlayNub = 11;
  PlayerData::OneLevel = 22;
  PlayerData::Level = 33;
  for (const auto& [mode, level] :
       {std::pair{GameMode::kDress, 11}, {GameMode::kSolo, 22}, {GameMode::kOrder, 33}}) {
    GameOnlyTime::_instance->gametypeid = mode;
    EXPECT_EQ(AnalyticsController::GetCurrentLevel(), level);
  }
}

// The first number is the calendar day since the first start, the second counts days with a start,
// the third counts 24-hour periods with one. March 9 at 9:00 is 35 hours after the first start, so
// period 2; at 23:00 it is 49 hours, so period 3. A month's absence adds one to the last two but
// 31 to the first. With the clock set back, the first returns to 1 and the others never shrink.
TEST_F(AnalyticsTest, StartsAreCountedInDaysOfLifeActiveDaysAndPeriods) {
  const std::pair<DateTime, std::array<int, 3>> starts[] = {
      {{2026, 3, 7, 22}, {1, 1, 1}},  {{2026, 3, 8, 8}, {2, 2, 1}},
      {{2026, 3, 9, 9}, {3, 3, 2}},   {{2026, 3, 9, 23}, {3, 3, 3}},
      {{2026, 4, 9, 21}, {34, 4, 4}}, {{2026, 3, 1, 12}, {1, 5, 4}},  // The clock was set back.
  };
  for (const auto& [now, expected] : starts) {
    const UsageDays days = UsageDays::CountStart(now);
    EXPECT_EQ((std::array{days.fixedDay, days.activeDay, days.hourDay}), expected) << now.Format();
  }
}

// Init is called once for each launch, and the count is kept between them. Thirteen hours later is
// still the same day, while eleven hours over New Year make a new one.
TEST_F(AnalyticsTest, EachLaunchSaysWhetherItIsTheFirstOfTheInstallAndOfTheDay) {
  const std::pair<DateTime, const char*> launches[] = {
      {{2026, 12, 31, 9}, R"(app_open {"count":1,"life_first":true,"day_first":true,)"},
      {{2026, 12, 31, 22}, R"(app_open {"count":2,"life_first":false,"day_first":false,)"},
      {{2027, 1, 1, 8}, R"(app_open {"count":3,"life_first":false,"day_first":true,)"},
  };
  for (const auto& [now, expected] : launches) {
    WallClock::Set(now);
    VarnikController::Init();
    EXPECT_THAT(TakeReports(), ElementsAre(StartsWith(expected)));
  }
}

TEST_F(AnalyticsTest, TheHeartbeatAndPlayTimesAreReportedForTimeInFrontOnly) {
  StartGame();
  TakeNames();
  GameOnlyTime::_instance->gametypeid = GameMode::kVersus;
  Play(45.5);
  // Leaving sends what has not been reported: 45 seconds make two full beats of 20 and a rest of
  // 5. The play times are sent too and then set to zero, so they are not sent twice.
  Focus::SetWindowFocused(false);
  const Texts reports = TakeReports();
  EXPECT_THAT(reports, Contains(StartsWith(R"(app_run {"_duration":20,)")).Times(2));
  EXPECT_THAT(reports, Contains(StartsWith(R"(app_run {"_duration":5,)")));
  EXPECT_THAT(reports, Contains(StartsWith(R"(app_background {"mode_name":"back",)")));
  EXPECT_THAT(reports, Contains(StartsWith("gaming ")).Times(7));
  EXPECT_THAT(reports, Contains(StartsWith(R"(gaming {"game_name":"PK","_duration":45,)")));
  EXPECT_THAT(PlayerData::GameTime, testing::Each(0));

  // Thirty seconds in the background give no beat. The return sends one event, with that time in
  // milliseconds, and the online total stays at 45.
  Play(30);
  Focus::SetWindowFocused(true);
  const auto events = desktop().journal.Take(Channel::kEvents);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_NEAR(events[0].params["background_duration"], 30'000, 1);
  EXPECT_EQ(SDKLocalData::TotalOnLineTime.Get(), 45);
}

TEST_F(AnalyticsTest, MilestonesAreSentOnceEachUpToTheLastAndNeverByASmallDevice) {
  StartGame();
  const auto milestones_after = [](int seconds, int adverts) {
    // Starts two seconds short, so that the five played seconds carry the total past the mark.
    SDKLocalData::TotalOnLineTime.Set(seconds - 2);
    Play(5);
    // Adverts of both kinds count together: with 2 rewarded ones, 5 - 2 = 3 interstitials make
    // five. No frame runs before the names are taken, so setting the counter is itself what sends
    // the milestone.
    SDKLocalData::IntsertAdShowedCount.Set(adverts - SDKLocalData::RewardAdShowedCount.Get());
    return TakeNames("", Channel::kAttribution);
  };
  AFManager::Instance().deviceMemory = 2;
  SDKLocalData::RewardAdShowedCount.Set(2);
  // Nothing is sent with 2 as the device's memory, and the same totals do send with 3 below, so
  // the silent pass has not used the milestones up.
  EXPECT_THAT(milestones_after(300, 5), IsEmpty());

  AFManager::Instance().deviceMemory = 3;
  EXPECT_THAT(milestones_after(300, 5), ElementsAre("online_time_Lv.5", "video_count_5"));
  EXPECT_THAT(milestones_after(360, 6), IsEmpty());
  // A jump sends just the milestone that was reached and none of those skipped. These two are the
  // last, so the higher totals after them send nothing.
  EXPECT_THAT(milestones_after(3600, 45), ElementsAre("online_time_Lv.60", "video_count_45"));
  EXPECT_THAT(milestones_after(3900, 50), IsEmpty());
}

}  // namespace
}  // namespace glamlet
