/*
 * Checks the gift effects, the lines that announce gifts, and the draw from a gift pool. Time is
 * stepped by RunFor, and the effects are looked up by the name in each gift's table row.
 */
#include "foundation/prelude.h"
#include "modes/shared/ui_live_prize.h"
#include "modes/shared/ui_prize_show.h"
#include "support/game_test.h"
#include "wardrobe/player/player_data.h"

namespace glamlet {
namespace {

constexpr int kRocket = 4;
constexpr int kFireworks = 9;

class GiftsTest : public GameTest {
 protected:
  GiftsTest() { StartGame(); }

  static const GiftExcelItem& Gift(int id) { return GlobalExcelData::giftExcelData->Require(id); }
  static void Play(int id) { UiPrizeShow::Ins().SetShow(Gift(id)); }
  static bool Plays(int id) { return IsActive("UiPrizeShow/" + Gift(id).ShowTypeParam); }
};

TEST_F(GiftsTest, EveryEffectPlaysForItsTimeAndLetsTouchesThrough) {
  for (int id = 4; id <= 11; ++id) {
    Play(id);
    // Looks a tenth of a second before and after ShowTime, so both an early and a late end are
    // caught.
    RunFor(Gift(id).ShowTime - 0.1);
    EXPECT_TRUE(Plays(id)) << id;
    EXPECT_EQ(IsActive("UiPrizeShow/bg_black"), id == kFireworks);
    RunFor(0.2);
    EXPECT_FALSE(Plays(id) || IsActive("UiPrizeShow/bg_black")) << id;
  }

  // Piles up all the effects, then works the title screen beneath them to show that they take no
  // touches.
  for (int id = 11; id >= 4; --id) Play(id);
  Play(kFireworks);
  RunFor(0.5);
  PassTitle();
  EXPECT_TRUE(IsActive("UiMain"));
}

TEST_F(GiftsTest, OverlappingGiftsEachHaveTheirWholeTime) {
  Play(kRocket);
  Play(kFireworks);
  RunFor(1.5);
  // The first rocket is over by the time of the checks. If its timer still counted, it would cut
  // this second one short.
  Play(kRocket);
  RunFor(1);
  EXPECT_FALSE(Plays(kFireworks));
  EXPECT_TRUE(Plays(kRocket));
  RunFor(1.1);
  EXPECT_FALSE(Plays(kRocket));
}

TEST_F(GiftsTest, AGiftLinePaysOnlyWhileARowIsFree) {
  PlayerData::Diamond = 0;
  // There are four rows at 50 diamonds each, so the fifth line finds none free and pays nothing:
  // 200, not 250.
  for (int i = 0; i < 5; ++i) UiLivePrize::Ins().SetShow("Noor", "4_100");
  EXPECT_EQ(At("UiLivePrize/AnchorsRoot/SpeakItem3/Value")->Get<Text>()->text(),
            "Noor sent you 50");
  EXPECT_EQ(PlayerData::Diamond, 200);
  EXPECT_TRUE(Plays(kRocket));

  RunFor(5.1);
  UiLivePrize::Ins().SetShow("Bo", "1_100");
  // The second number is the chance in percent, so this line pays nothing and the total stays at
  // 201.
  UiLivePrize::Ins().SetShow("Bo", "1_0");
  EXPECT_EQ(PlayerData::Diamond, 201);
  UiLivePrize::Ins().Hide();
  EXPECT_FALSE(UiPrizeShow::Loaded());
}

TEST(GiftPoolTest, ADrawWalksThroughTheChances) {
  // The chances add up: 0 to 29 gives gift 5, 30 to 89 gives gift 6, and from 90 on there is no
  // gift.
  const std::pair<int, int> cases[] = {{0, 5}, {29, 5}, {30, 6}, {89, 6}, {90, 0}};
  for (const auto& [draw, gift] : cases) EXPECT_EQ(GiftFromPool("5_30&6_60", draw), gift) << draw;
}

}  // namespace
}  // namespace glamlet
