/*
 * Plays the effects of ClickPar in a started game: coins that fly and pay the player, prize icons,
 * stars under a tap, and clouds. Effects come from pools of limited size, so the tests count the
 * active ones by name under their common parent. When a pool runs out, a coin fly must still pay
 * and report its end, while a cloud is dropped.
 */
#include "foundation/ui/click_par.h"

#include <algorithm>

#include <gmock/gmock.h>

#include "engine/ui/input.h"
#include "foundation/prelude.h"
#include "platform/desktop/desktop.h"
#include "support/game_test.h"
#include "wardrobe/player/player_data.h"

namespace glamlet {
namespace {

using testing::ElementsAre;

constexpr Vec2 kFrom{0, -2};
constexpr Vec2 kTo{2, 4};

class ClickParTest : public GameTest {
 protected:
  ClickParTest() {
    StartGame();
    // Starting from 0 makes the balance equal to what the coins have paid.
    PlayerData::Diamond = 0;
  }

  static int Showing(std::string_view effect) {
    return std::ranges::count_if(At("UiCommBg")->parent()->Children(), [&](Ref<Object> child) {
      return child->name() == effect && child->active();
    });
  }
  void FlyCoins(int reward) {
    // The amount is a cost, so a reward is passed as a negative number.
    ClickPar::Ins().ShowCoinAni(
        kFrom, kTo, -reward, [this] { ++finished_; }, "Test");
  }

  int finished_ = 0;
};

TEST_F(ClickParTest, CoinsPayAsTheyLandAndTheLastCarriesTheRemainder) {
  std::vector<int> totals;
  LumoSDK::EventCenter::AddListener(CommonEventName::UpdateDiamond, NoOwner(),
                                    [&] { totals.push_back(PlayerData::Diamond); });
  FlyCoins(225);
  RunFor(1.25);
  EXPECT_EQ(PlayerData::Diamond, 0);
  RunFor(0.6);
  // 225 / 10 rounds down to 22: nine coins bring 198 and the last brings the remaining 27.
  EXPECT_THAT(totals, ElementsAre(22, 44, 66, 88, 110, 132, 154, 176, 198, 225));
  EXPECT_NEAR(At("CoinAni/9")->world_position().y, kTo.y, 0.001);
  EXPECT_EQ(finished_, 0);
  RunFor(0.2);
  EXPECT_EQ(finished_, 1);
  EXPECT_EQ(Showing("CoinAni"), 0);
}

TEST_F(ClickParTest, AFlyBeyondThePoolIsStillReportedPaidAndFinished) {
  GameOnlyTime::_instance->ChangeGameTypeId(GameMode::kSolo);
  PlayerData::OneLevel = 8;
  // Empties the journal of events from the start of the game, so the count below covers the flies
  // alone.
  Desktop::Get().journal.Take(Journal::Channel::kEvents);
  // The fourth fly finds all three of the pool busy, yet nothing may be lost: 100 + 7 + 30 + 55 =
  // 192. For 7, a coin's share rounds down to 0 and the last coin pays it all.
  for (const int reward : {100, 7, 30, 55}) FlyCoins(reward);
  EXPECT_EQ(Showing("CoinAni"), 3);
  const auto events = Desktop::Get().journal.Take(Journal::Channel::kEvents);
  ASSERT_EQ(events.size(), 4);
  EXPECT_EQ(events.back().params["item_number"], 55);
  EXPECT_EQ(events.back().params["mode_level"], 8);
  RunFor(2.1);
  EXPECT_EQ(PlayerData::Diamond, 192);
  EXPECT_EQ(finished_, 4);
}

TEST_F(ClickParTest, AFlyTakenOverDuringItsLastPopFinishesAndSoDoesTheNext) {
  for (int i = 0; i < 3; ++i) FlyCoins(10);
  // At this moment the coins have landed and paid, but the flies have not yet reported their end;
  // a fourth request now takes one over.
  RunFor(1.85);
  FlyCoins(10);
  RunFor(0.5);
  EXPECT_EQ(finished_, 3);
  EXPECT_EQ(Showing("CoinAni"), 1);
  RunFor(1.6);
  EXPECT_EQ(finished_, 4);
  EXPECT_EQ(PlayerData::Diamond, 40);
}

TEST_F(ClickParTest, APrizeFlyCarriesOneIconMoreThanItsCountAndTenAtMost) {
  for (const auto& [count, icons] : {std::pair{0, 1}, {3, 4}, {12, 10}}) {
    ClickPar::Ins().ShowPrizeAni(
        PrizeKind::kFire, kFrom, kTo, [this] { ++finished_; }, count);
    const Ref<Object> fly = At("UiCommBg")->parent()->Children().back();
    RunFor(1.6);
    int shown = 0;
    // Unused icons keep a scale of 0, so a scale above 0 marks the ones on show.
    for (int i = 0; i < IconFly::kIcons; ++i) shown += fly->Find(std::to_string(i))->scale().x > 0;
    EXPECT_EQ(shown, icons);
    RunFor(1.5);
  }
  EXPECT_EQ(finished_, 3);
  EXPECT_EQ(PlayerData::Diamond, 0);
}

TEST_F(ClickParTest, ATapShowsAStarUnderTheFingerUnlessSwitchedOff) {
  const auto tap = [] {
    Input::Press({140, 1860});
    Input::Release({140, 1860});
    Step(2);
  };
  tap();
  ASSERT_EQ(Showing("StarPar"), 1);
  // Canvas positions count from the middle of the 1080 x 1920 screen: 140 - 540 = -400 across and
  // 1860 - 960 = 900 up.
  EXPECT_NEAR(At("StarPar")->canvas_position().x, -400, 0.01);
  EXPECT_NEAR(At("StarPar")->canvas_position().y, 900, 0.01);
  // Removes the star of the first tap, which could otherwise still be counted after the second.
  ClickPar::Ins().HideClickPar();
  ClickPar::Ins().ClcikParSwitch = false;
  tap();
  EXPECT_EQ(Showing("StarPar"), 0);
}

TEST_F(ClickParTest, AFullPoolDropsRequestsUntilAnEffectEnds) {
  for (int i = 0; i < 5; ++i) ClickPar::Ins().ShowYun({0, 0}, 0, PosType::kLocal);
  EXPECT_EQ(Showing("YunPar"), 4);
  RunFor(1.05);
  EXPECT_EQ(Showing("YunPar"), 0);
  ClickPar::Ins().ShowYun({0, 1}, 8, PosType::kWorld);
  const Ref<Object> cloud = At("UiCommBg")->parent()->Children().back();
  EXPECT_TRUE(cloud->active());
  EXPECT_NEAR(cloud->local_position().y, 200, 0.01);
}

}  // namespace
}  // namespace glamlet
