/*
 * Checks the daily vote's score and that the shipped votes are fair to a player who judges by eye.
 * The day set on WallClock selects the theme, so it must be set before a score or the day's row is
 * read.
 */
#include <algorithm>

#include "engine/core/wall_clock.h"
#include "foundation/tables/cells.h"
#include "foundation/tables/global_excel_data.h"
#include "modes/vote/ui_daily.h"
#include "support/game_test.h"
#include "wardrobe/dress/dress_data.h"

namespace glamlet {
namespace {

using VoteScore = GameTest;

// What a player can count by looking. A dress does for both a top and a bottom.
int PiecesOnTheme(int person) {
  const Look look = LookOf(person);
  const DressTheme theme(DressData::GetOOTDItem().DressupID);
  return theme.CountIn(look) + theme.Has(look.at(BigEquipType::Dress));
}

TEST_F(VoteScore, IsThePointsOfHerItemsAndTheBonusForThoseOnTheme) {
  StartGame();
  constexpr int kBeachSuit = 101;
  // A theme of "0" matches none of her pieces, which leaves the bare points of the items.
  const int points = DressTheme("0").Score(LookOf(kBeachSuit));

  WallClock::Set({2026, 3, 7});  // The beach: all eight of her pieces count.
  EXPECT_EQ(UiDaily::CheckSorce(kBeachSuit), points + 8 * DressData::GetOOTDItem().Bonus);
  WallClock::Set({2026, 3, 31});  // Rock: none does.
  EXPECT_EQ(UiDaily::CheckSorce(kBeachSuit), points);
}

TEST_F(VoteScore, OfAnyTwoPeopleTheOneWithMorePiecesOnThemeWins) {
  StartGame();
  for (int day = 1; day <= 7; ++day) {
    WallClock::Set({2026, 3, day});
    const auto& vote = GlobalExcelData::dailyVoteExcelData->Require(DressData::TodaysRow());
    std::vector<int> people = Cells::Ints(vote.PeopleID);
    ASSERT_EQ(people.size(), 2u * UiDaily::kTurns);
    // Sorted by score, so comparing neighbours is enough: if each beats the one before, this holds
    // for any two. A tie fails as well, since a vote needs a winner.
    std::ranges::sort(people, {}, &UiDaily::CheckSorce);
    for (size_t i = 1; i < people.size(); ++i) {
      SCOPED_TRACE(testing::Message() << people[i] << " against " << people[i - 1]);
      EXPECT_GT(UiDaily::CheckSorce(people[i]), UiDaily::CheckSorce(people[i - 1]));
      EXPECT_GT(PiecesOnTheme(people[i]), PiecesOnTheme(people[i - 1]));
    }
  }
}

}  // namespace
}  // namespace glamlet
