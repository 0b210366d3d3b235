/*
 * Tests the static state of PlayerData: its way to the disk and back, the values that last one
 * day, and the language, diamonds and levels. SaveData moves the state into the local store,
 * SyncGlobleData writes the store out, and Init or GetData reads it in again. Several tests put
 * values straight into the store or set the clock, then load, to act out an older save or another
 * day.
 */
#include "wardrobe/player/player_data.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/app/application.h"
#include "engine/core/wall_clock.h"
#include "engine/locale/localisation.h"
#include "foundation/framework/common_event_name.h"
#include "foundation/framework/ease_use.h"
#include "foundation/framework/event_center.h"
#include "foundation/tables/global_excel_data.h"
#include "foundation/ui/sound_helper.h"
#include "support/game_test.h"

namespace glamlet {
namespace {

class PlayerDataTest : public GameTest {
 protected:
  static Json SaveToDisk() {
    PlayerData::SaveData();
    EXPECT_TRUE(Lumo::LocalDataManager::Instance().SyncGlobleData());
    return Saved();
  }
};

TEST_F(PlayerDataTest, ANewPlayerIsSavedOnlyOnceTheTitleHasBeenTapped) {
  StartGame();
  // Before the title is passed no player has been loaded, and SaveData writes none.
  EXPECT_FALSE(SaveToDisk().contains("Diamond"));

  PassTitle();
  const Json saved = SaveToDisk();
  const Json expected{{"name", "Mira"},    {"iconindex", 1},  {"Diamond", 500},
                      {"BeginPlayNub", 0}, {"IsGuide", true}, {"ExitTimeDay", 7}};
  for (const auto& [key, value] : expected.items()) EXPECT_EQ(saved.at(key), value) << key;
  EXPECT_EQ(saved.at("rankPeoples").size(), 100u);
}

TEST_F(PlayerDataTest, EverySavedValueSurvivesALoadAndASave) {
  // The values differ from a new player's, such as 900 diamonds instead of 500, so one that is not
  // loaded shows up. GetMonthDat must be the day on which the test's clock starts, or loading
  // would clear the daily values.
  const Json record = Json::parse(R"({
    "GetDayDress": true, "GetDayDressCoin": true, "GetDayDailyCoin": true, "GetMonthDat": 20260307,
    "GetDayDressSource1": 11, "GetDayDressSource2": 12, "GetDayDressSource3": 13,
    "TrophyCupLev": 2, "Trophy": 14, "OrderLevel": 3, "playtime": 15, "Diamond": 900, "Fans": 16,
    "Level": 4, "OneLevel": 5, "isOneLevelmax": 7, "BeginPlayNub": 2, "LanguageIndex": 2,
    "SoundSwitch": false, "MusicSwitch": false, "iconindex": 8, "name": "Zoë", "guideindex": 6,
    "isshowgooddes": true, "oneLiveGameNum": 17, "liveGameNum": 18, "gametimes": [1, 2],
    "hasshop": [101], "CurPlayData": "2026-03-07T09:00:00",
    "rankPeoples": [{"ranknub": 1, "name": "Zoë", "iconindex": 8, "cupnub": 14, "isown": true}]})");
  GivenSaved(record);
  StartGame();
  PlayerData::Init();
  EXPECT_FALSE(SoundHelper::Ins().BackSoundEnable || SoundHelper::Ins().OtherSoundEnable);

  // So that only what was really loaded and written again is found.
  for (const auto& entry : record.items())
    Lumo::LocalDataManager::Instance().DelGlobleKey(entry.key());
  const Json saved = SaveToDisk();
  // A missing key reads as null and fails the comparison instead of throwing.
  for (const auto& [key, value] : record.items()) EXPECT_EQ(saved.value(key, Json()), value) << key;
}

TEST_F(PlayerDataTest, ALoadThatFailsHalfwayLeavesTheSaveAlone) {
  GivenSaved({{"Diamond", 900}});
  StartGame();
  // Without ranking rows Init throws, after the game has started normally.
  GlobalExcelData::rankingExcelData.Load({});
  EXPECT_ANY_THROW(PlayerData::Init());

  // If the save went ahead after the failed load, this 0 would replace the 900.
  PlayerData::Diamond = 0;
  EXPECT_EQ(SaveToDisk().at("Diamond"), 900);
}

TEST_F(PlayerDataTest, ALoadOnAnotherDayClearsTheDailyValues) {
  StartGame();
  // 120002 is 2 December as older saves stamped it, with no year.
  const struct {
    int stamp;
    DateTime now;
    // The stamp must match in day, month and year, while the hour does not matter. Without a vote
    // the score is kept even on a later day. A stamp without a year is compared by month and day,
    // so 2 January does not pass for 2 December.
    bool voted, kept;
  } cases[] = {{20261202, {2026, 12, 2, 23}, true, true}, {20261202, {2026, 12, 3}, true, false},
               {20261202, {2027, 12, 2}, true, false},    {20261202, {2026, 12, 3}, false, true},
               {120002, {2026, 12, 2, 23}, true, true},   {120002, {2026, 12, 3}, true, false},
               {120002, {2027, 1, 2}, true, false}};
  for (const auto& [stamp, now, voted, kept] : cases) {
    EaseUse::SetGlobleData("GetMonthDat", stamp);
    EaseUse::SetGlobleData("GetDayDailyCoin", voted);
    EaseUse::SetGlobleData("GetDayDressSource1", 80);
    WallClock::Set(now);
    PlayerData::GetData();
    EXPECT_EQ(PlayerData::GetDayDressSource1, kept ? 80 : 0) << stamp << " " << now.Format();
    EXPECT_EQ(PlayerData::GetDayDailyCoin, voted && kept) << stamp << " " << now.Format();
    if (voted && kept) {
      // A kept old stamp is also brought into the new form: 120002 becomes 20261202.
      EXPECT_EQ(PlayerData::GetMonthDat, PlayerData::TodayStamp()) << stamp;
    }
  }
}

TEST_F(PlayerDataTest, TheFirstStampOfADayClearsWhatTheDayBeforeLeft) {
  StartGame();
  PlayerData::GetData();
  WallClock::Set({2026, 12, 30, 23, 59});
  PlayerData::StampToday();
  PlayerData::GetDayDress = PlayerData::GetDayDressCoin = true;
  PlayerData::GetDayDressSource1 = 80;
  PlayerData::OOtdRankList.resize(6);
  // Same day as the stamp above, so nothing may be cleared.
  PlayerData::StampToday();
  EXPECT_TRUE(PlayerData::GetDayDress) << "A second stamp on the same day keeps the day's values";

  // Only two minutes later, but the date has changed, and that is what counts.
  WallClock::Set({2026, 12, 31, 0, 1});
  PlayerData::StampToday();
  // Set after the day's first stamp, which would have cleared it.
  PlayerData::GetDayDailyCoin = true;
  EXPECT_EQ(PlayerData::GetMonthDat, 20261231);
  EXPECT_FALSE(PlayerData::GetDayDress || PlayerData::GetDayDressCoin);
  EXPECT_EQ(PlayerData::GetDayDressSource1, 0);
  EXPECT_TRUE(PlayerData::OOtdRankList.empty());

  // The next start on that day keeps her vote and lets her enter that day's contest.
  SaveToDisk();
  PlayerData::GetData();
  EXPECT_TRUE(PlayerData::GetDayDailyCoin);
  EXPECT_FALSE(PlayerData::GetDayDress);
}

TEST_F(PlayerDataTest, SpeaksTheSavedLanguageOrElseTheDevices) {
  StartGame();
  const struct {
    const char* device;
    int saved;
    // A saved index wins over the device, so 2 gives Spanish on an English one. With -1 the device
    // decides, and es_MX is cut to es. Neither 7 nor fr names a language the game has, which
    // leaves English.
    const char* spoken;
  } cases[] = {{"en", 2, "es"}, {"zh_CN", 3, "zh"}, {"es_MX", -1, "es"}, {"fr", 7, "en"}};
  for (const auto& [device, saved, spoken] : cases) {
    Application::SetSystemLanguage(device);
    EaseUse::SetGlobleData("LanguageIndex", saved);
    PlayerData::SetLanId();
    EXPECT_EQ(Localisation::code(), spoken) << device;
  }
}

TEST_F(PlayerDataTest, DiamondsCannotBeOverspent) {
  int updates = 0;
  LumoSDK::EventCenter::AddListener(CommonEventName::UpdateDiamond, NoOwner(), [&] { ++updates; });
  PlayerData::Diamond = 49;
  EXPECT_FALSE(PlayerData::CostDiamond(50));
  // A refused payment changes nothing and so sends no event.
  EXPECT_EQ(updates, 0);

  // A negative cost pays in: 49 + 1 = 50, which the next payment spends to the last diamond.
  EXPECT_TRUE(PlayerData::CostDiamond(-1));
  EXPECT_TRUE(PlayerData::CostDiamond(50));
  EXPECT_EQ(PlayerData::Diamond, 0);
  EXPECT_EQ(updates, 2);
}

TEST_F(PlayerDataTest, BothShowsStartAgainAfterTwelveLevels) {
  StartGame();
  for (int played = 1; played <= 12; ++played) {
    PlayerData::CostLv(1);
    PlayerData::CostOneLv(1);
    // The level after 11 plays is 12, and after 12 plays it is 11 + 1 wrapped round to 1.
    EXPECT_EQ(PlayerData::Level, played % 12 + 1);
    EXPECT_EQ(PlayerData::OneLevel, played % 12 + 1);
  }
  EXPECT_EQ(PlayerData::isOneLevelmax, 2);
}

}  // namespace
}  // namespace glamlet
