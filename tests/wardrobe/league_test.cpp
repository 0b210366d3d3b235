/*
 * Tests how wins move the player up a table of a hundred and when she enters the next league. A
 * win raises Trophy, and CheckNeedChance then works out her place. CheckUpRank decides on
 * promotion by date and place and raises the league number itself; UpRankPoeple follows it and
 * leaves her near the foot of the table.
 */
#include <algorithm>

#include "engine/core/wall_clock.h"
#include "support/game_test.h"
#include "wardrobe/player/player_data.h"

namespace glamlet {
namespace {

class LeagueTest : public GameTest {
 protected:
  LeagueTest() {
    StartGame();
    PlayerData::Init();
  }

  static int Place() { return PlayerData::OwnRank()->ranknub; }

  static int WinUntilInTheTopTwenty() {
    int wins = 0;
    // The limit of 100 wins ends the loop even if her place never improves.
    for (; Place() > 20 && wins < 100; ++wins) {
      const int place_before = Place();
      ++PlayerData::Trophy;
      PlayerData::CheckNeedChance();
      EXPECT_EQ(PlayerData::LastRank, place_before);
      // Only rivals with strictly more trophies stand above her: with 10 against 12, 10 and 9 she
      // is second.
      EXPECT_EQ(Place(), 1 + std::ranges::count_if(
                                 PlayerData::rankPeoples,
                                 [](const auto& row) { return row.cupnub > PlayerData::Trophy; }))
          << "she wins ties";
    }
    return wins;
  }
};

TEST_F(LeagueTest, AboutFifteenWinsLeadFromLastPlaceIntoTheSecondLeague) {
  EXPECT_EQ(Place(), 100);
  EXPECT_NEAR(WinUntilInTheTopTwenty(), 15, 3);
  const std::vector<RankPeople> before = PlayerData::rankPeoples;
  PlayerData::CheckNeedChance();
  EXPECT_EQ(PlayerData::rankPeoples, before) << "rivals move only when she does";

  WallClock::Set({2026, 3, 8});
  ASSERT_TRUE(PlayerData::CheckUpRank());
  PlayerData::UpRankPoeple();
  EXPECT_EQ(PlayerData::TrophyCupLev, 2);
  EXPECT_EQ(PlayerData::LastRank, -1);
  EXPECT_EQ(PlayerData::rankPeoples.back().ranknub, 100);
  EXPECT_GT(Place(), 80);
}

TEST_F(LeagueTest, OnlyTheTopTwentyMoveUpAndOnlyOnALaterDay) {
  const struct {
    DateTime now;
    int place, league;
    bool moves_up;
  } cases[] = {{{2026, 3, 7, 23}, 1, 1, false}, {{2026, 3, 8}, 21, 1, false},
               {{2026, 3, 8}, 20, 3, true},     {{2026, 3, 8}, 1, 4, false},
               {{2026, 4, 7}, 1, 1, true},      {{2027, 3, 7}, 1, 1, true}};
  for (const auto& [now, place, league, moves_up] : cases) {
    // Set again for each case, because CheckUpRank replaces it with the current time even when it
    // refuses.
    PlayerData::CurPlayData = {2026, 3, 7, 10};
    PlayerData::OwnRank()->ranknub = place;
    PlayerData::TrophyCupLev = league;
    WallClock::Set(now);
    EXPECT_EQ(PlayerData::CheckUpRank(), moves_up) << now.Format() << " place " << place;
    EXPECT_EQ(PlayerData::TrophyCupLev, league + moves_up);
    EXPECT_EQ(PlayerData::CurPlayData, now);
  }
}

}  // namespace
}  // namespace glamlet
