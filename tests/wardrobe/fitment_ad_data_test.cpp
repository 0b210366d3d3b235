/*
 * Tests how online settings steer the player's ad group, the pacing of interstitials and the items
 * on offer. GivenOnline wraps one setting in a server reply and passes it through PlayerData's
 * config, from which the code under test takes it. A drawn group is kept in the local store and
 * outlives later settings until its key is deleted.
 */
#include "wardrobe/player/fitment_ad_data.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "foundation/framework/local_data_manager.h"
#include "foundation/tables/global_excel_data.h"
#include "platform/desktop/desktop.h"
#include "services/config/on_line_config.h"
#include "services/config/server_reply.h"
#include "support/game_test.h"
#include "wardrobe/dress/dress_data.h"
#include "wardrobe/player/player_data.h"

namespace glamlet {
namespace {

class FitmentADDataTest : public GameTest {
 protected:
  FitmentADDataTest() { StartGame(); }

  static void GivenOnline(const std::string& key, const std::string& value) {
    const Json row{{"configKey", "105_" + key}, {"configValue", value}};
    const Json reply{{"code", ServerReply::kSuccess}, {"data", Json::array({row})}};
    // A failed ASSERT leaves only this helper, and the calling test runs on.
    ASSERT_TRUE(PlayerData::_OnLineConfig->AnalysisCommonConfig(reply.dump()));
    PlayerData::_OnLineConfig->LoadServerConfig();
  }

  // Which of `count` presses, counting from 1, asked for an interstitial.
  std::vector<int> PressesThatAsk(void (FitmentADData::*press)(), int count) {
    std::vector<int> asking;
    for (int i = 1; i <= count; ++i) {
      // Cleared before each press, so a count above 0 can only come from this one.
      PlayerData::PlayInsetAdNub = 0;
      (fitment_.*press)();
      if (PlayerData::PlayInsetAdNub > 0) asking.push_back(i);
    }
    return asking;
  }

  FitmentADData& fitment_ = FitmentADData::Instance();
};

TEST(AbGroupTest, EachGroupTakesItsShareOfTheRolls) {
  // Shares of 30 each give A the rolls 0 to 29, B 30 to 59 and C 60 to 89; D takes the rest.
  const std::pair<int, const char*> cases[] = {
      {29, "A"}, {30, "B"}, {60, "C"}, {89, "C"}, {90, "D"}};
  for (const auto& [roll, group] : cases) {
    EXPECT_EQ(FitmentADData::GroupFor(roll, {"30", "30", "30"}), group) << roll;
  }
}

TEST_F(FitmentADDataTest, TheGroupIsDrawnAndReportedOnce) {
  const auto reports = [] { return Desktop::Get().journal.Take(Journal::Channel::kUser).size(); };
  // Take empties the journal, so this drops what starting the game reported.
  reports();
  GivenOnline("ABTest", "0,0,100,0");
  PlayerData::Init();
  EXPECT_EQ(fitment_.PlayerAB(), "C");
  EXPECT_EQ(reports(), 1u);

  // A new draw could only give A, so a C afterwards shows that the stored group was kept.
  GivenOnline("ABTest", "100,0,0,0");
  fitment_.Init();
  EXPECT_EQ(fitment_.PlayerAB(), "C");
  EXPECT_EQ(reports(), 0u);
}

TEST_F(FitmentADDataTest, UnusableOnlineValuesGiveTheDefaults) {
  for (const char* value : {"", "0,0", "0,0,lots"}) {
    // Without this the group of the round before would be kept, and the new value would not be
    // tried.
    Lumo::LocalDataManager::Instance().DelGlobleKey("SavePlayerAB_1.0.5");
    GivenOnline("ABTest", value);
    fitment_.Init();
    // The default shares leave only A and B possible, while the last two values would rule both
    // out if their zeros were used.
    EXPECT_THAT(fitment_.PlayerAB(), testing::AnyOf("A", "B")) << value;
  }
  GivenOnline("ad_interval_forBuyer", "no");
  EXPECT_TRUE(FitmentADData::GetIsCompliance());
}

TEST_F(FitmentADDataTest, EachButtonAsksOnEveryFewPressesIfAllowed) {
  using testing::ElementsAre;
  EXPECT_THAT(PressesThatAsk(&FitmentADData::PlayRandomInterAD, 9), ElementsAre(4, 8));
  EXPECT_THAT(PressesThatAsk(&FitmentADData::PlayBackInterAD, 5), ElementsAre(2, 4));

  GivenOnline("ad_interval_forBuyer", "0,60,60");
  EXPECT_THAT(PressesThatAsk(&FitmentADData::PlayResetInterAD, 5), ElementsAre());
  GivenOnline("ad_interval_forBuyer", "1,60,60");
  // The five refused presses were not counted. Had they been, the sixth and ninth would ask, which
  // are presses 1 and 4 here.
  EXPECT_THAT(PressesThatAsk(&FitmentADData::PlayResetInterAD, 4), ElementsAre(3));
}

TEST_F(FitmentADDataTest, TheServerCanHideTheFlaggedItems) {
  GlobalExcelData::dressUpExcelData.Load(
      {{.id = 21, .SlotID = 2}, {.id = 22, .SlotID = 2, .IPDressup = 1}});
  const auto offered = [] {
    // The lists are built again on each call, since the setting takes effect only then.
    DressData::Instance().InitDressItemUIData();
    return DressData::Instance().DressItemDataDic.at(BigEquipType::Hair).size();
  };
  EXPECT_EQ(offered(), 2u);
  GivenOnline("ShowIP", "0");
  EXPECT_EQ(offered(), 1u);
}

}  // namespace
}  // namespace glamlet
