/*
 * Checks two pure functions of the main screen on their edge values, without starting a game.
 */
#include "progression/main/main_rules.h"

#include <gtest/gtest.h>

namespace glamlet {
namespace {

// From index 3 on, the three rows start one above hers, but not before 3 and no later than
// league_size - 3: index 99 of 100 gives 97. Two rows give 0, not -1.
TEST(MainRules, TheMiniTableFramesHerRowInsideTheLeague) {
  const struct {
    int own_index, league_size, start;
  } cases[] = {{0, 100, 0},   {2, 100, 0},   {3, 100, 3},  {4, 100, 3}, {5, 100, 4},
               {98, 100, 97}, {99, 100, 97}, {49, 50, 47}, {3, 4, 1},   {1, 2, 0}};
  for (const auto& [own_index, league_size, start] : cases) {
    EXPECT_EQ(MiniTableStart(own_index, league_size), start) << own_index << " of " << league_size;
  }
}

// At 14:00 ten hours are left, written as 9h 60m.
TEST(MainRules, AWholeHourIsCountedAsSixtyMinutes) {
  EXPECT_EQ(TimeLeftToday({2026, 3, 7, 14, 0}), "9h 60m");
  EXPECT_EQ(TimeLeftToday({2026, 3, 7, 14, 30}), "9h 30m");
  EXPECT_EQ(TimeLeftToday({2026, 3, 7, 23, 59}), "0h 1m");
}

}  // namespace
}  // namespace glamlet
