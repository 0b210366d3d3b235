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
  EXPECT_FALSE(SaveToDisk().contains("Diamond"));

  PassTitle();
  const Json saved = SaveToDisk();
  const Json expected{{"name", "Mira"},    {"iconindex", 1},  {"Diamond", 500},
                      {"BeginPlayNub", 0}, {"IsGuide", true}, {"ExitTimeDay", 7}};
  for (const auto& [key, value] : expected.items()) EXPECT_EQ(saved.at(key), value) << key;
  EXPECT_EQ(saved.at("rankPeoples").size(), 100u);
}

TEST_F(PlayerDataTest, EverySavedValueSurvivesALoadAndASave) {
  const Json record = Json::parse(R"({
    "GetDayDress": true, "GetDayDressCoin": true, "GetDayDailyCoin": true, "GetMonthDat": 30007,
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
  for (const auto& [key, value] : record.items()) EXPECT_EQ(saved.value(key, Json()), value) << key;
}

TEST_F(PlayerDataTest, ALoadThatFailsHalfwayLeavesTheSaveAlone) {
  GivenSaved({{"Diamond", 900}});
  StartGame();
  GlobalExcelData::rankingExcelData.Load({});
  EXPECT_ANY_THROW(PlayerData::Init());

  PlayerData::Diamond = 0;
  EXPECT_EQ(SaveToDisk().at("Diamond"), 900);
}

TEST_F(PlayerDataTest, ALoadOnAnotherDayClearsTheDailyValues) {
  StartGame();
  const struct {
    DateTime now;
    bool voted, kept;
  } cases[] = {{{2026, 12, 2, 23}, true, true},
               {{2026, 12, 3}, true, false},
               {{2027, 1, 2}, true, false},
               {{2026, 12, 3}, false, true}};
  for (const auto& [now, voted, kept] : cases) {
    EaseUse::SetGlobleData("GetMonthDat", 120002);
    EaseUse::SetGlobleData("GetDayDailyCoin", voted);
    EaseUse::SetGlobleData("GetDayDressSource1", 80);
    WallClock::Set(now);
    PlayerData::GetData();
    EXPECT_EQ(PlayerData::GetDayDressSource1, kept ? 80 : 0) << now.Format();
    EXPECT_EQ(PlayerData::GetDayDailyCoin, voted && kept) << now.Format();
  }
}

TEST_F(PlayerDataTest, SpeaksTheSavedLanguageOrElseTheDevices) {
  StartGame();
  const struct {
    const char* device;
    int saved;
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
  EXPECT_EQ(updates, 0);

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
    EXPECT_EQ(PlayerData::Level, played % 12 + 1);
    EXPECT_EQ(PlayerData::OneLevel, played % 12 + 1);
  }
  EXPECT_EQ(PlayerData::isOneLevelmax, 2);
}

}  // namespace
}  // namespace glamlet
