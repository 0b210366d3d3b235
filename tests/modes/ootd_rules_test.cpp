/*
 * Checks how a contest is judged and whether its themes are balanced. JudgeOotd draws at random,
 * so the first two tests call it many times and compare the extremes or the whole set of what it
 * gave. The last one scores looks from the shipped tables through DressTheme, with BestFreeScore
 * finding what a player can reach without paying.
 */
#include "modes/ootd/ootd_rules.h"

#include <algorithm>
#include <set>

#include <gmock/gmock.h>

#include "foundation/tables/cells.h"
#include "foundation/tables/constants.h"
#include "foundation/tables/global_excel_data.h"
#include "support/game_test.h"
#include "wardrobe/dress/dress_data.h"

namespace glamlet {
namespace {

using testing::AnyOf;
using testing::ElementsAre;

constexpr int kDraws = 500;

class OotdRules : public GameTest {
 protected:
  void SetUp() override { StartGame(); }
};

TEST_F(OotdRules, EachTwentiethOfTheTopScoreHasItsRangeOfPlaces) {
  const auto ranges = Cells::IntGroups(ConstantText(Constant::kOotdRankRanges));
  // With a top score of 200 a twentieth is 10 points, and the range is the score divided by 10,
  // rounded down and kept within 1 and 20: 99 gives 9, while 9 gives 1 and 900 gives 20.
  const std::pair<int, int> range_by_score[] = {{0, 1},    {9, 1},    {20, 2},   {99, 9},
                                                {100, 10}, {199, 19}, {200, 20}, {900, 20}};
  for (const auto& [score, range] : range_by_score) {
    std::set<int> places;
    // Her own row is the second of the table. Both ends of the range have to turn up among the
    // draws, hence four times as many.
    for (int i = 0; i < 4 * kDraws; ++i) places.insert(JudgeOotd(score, 200).table[1].ranknub);
    EXPECT_THAT(ranges.at(range - 1), ElementsAre(*places.begin(), *places.rbegin())) << score;
  }
}

TEST_F(OotdRules, RivalsStandAroundHerAndRewardsFollowHerScore) {
  // The two differences from her score that each row may have: for 57 the row above her holds 58
  // or 59, the last one 49 or 50.
  const std::pair<int, int> gaps[] = {{1, 2}, {0, 0}, {-1, -2}, {-3, -4}, {-5, -6}, {-7, -8}};
  std::set<int> fans, diamonds;
  for (int i = 0; i < kDraws; ++i) {
    const OotdResult result = JudgeOotd(57, 200);
    ASSERT_EQ(result.table.size(), std::size(gaps));
    for (int row = 0; row < std::ssize(gaps); ++row) {
      const RankPeople& entry = result.table[row];
      ASSERT_EQ(entry.ranknub, result.table.front().ranknub + row);
      ASSERT_EQ(entry.isown, row == 1);
      ASSERT_THAT(entry.cupnub - 57, AnyOf(gaps[row].first, gaps[row].second));
    }
    fans.insert(result.fans);
    diamonds.insert(result.diamonds);
  }
  // The fans spread from 20 below her score to 19 above it: 57 gives 37 to 76.
  EXPECT_EQ(*fans.begin(), 37);
  EXPECT_EQ(*fans.rbegin(), 76);
  EXPECT_THAT(diamonds, ElementsAre(30, 40, 50, 60, 70));
}

// The best score of a look made of the free items that `allowed` accepts.
int BestFreeScore(const DressTheme& theme, auto allowed) {
  using enum BigEquipType;
  std::map<BigEquipType, int> best;
  for (const DressUpExcelItem& item : GlobalExcelData::dressUpExcelData->items) {
    const bool is_free = item.UnlockType != DressData::kLocked && item.IPDressup == 0 &&
                         item.Show == DressData::kAlwaysShown;
    if (!is_free || !allowed(item.id)) continue;
    // Each piece is scored by itself, so that the best of every slot can be added up. A slot
    // starts at 0, which a piece has to exceed to count.
    Look alone;
    alone[SlotOf(item.id)] = item.id;
    best[SlotOf(item.id)] = std::max(best[SlotOf(item.id)], theme.Score(alone));
  }
  int total = 0;
  for (const auto& [slot, score] : best) total += score;
  // A dress takes the place of shirt and pants, so the weaker choice is taken off again: a dress
  // of 30 against 10 and 15 loses the 25.
  return total - std::min(best[Dress], best[Shirt] + best[Pants]);
}

TEST_F(OotdRules, EveryThemeNeedsDressingForAndCanBeWonWithFreePieces) {
  constexpr int kScoreToBeat = 50;
  for (int day = 1; day <= 7; ++day) {
    SCOPED_TRACE(day);
    const OOTDExcelItem& row = GlobalExcelData::oOTDExcelData->Require(day);
    const DressTheme theme(row.DressupID);
    // Four bounds for each theme: the starting look does not beat 50, free pieces of the theme do,
    // all free pieces reach the top score, and those outside the theme fall short of it.
    EXPECT_LE(theme.Score(LookOf(ConstantInt(Constant::kPlayerPerson))), kScoreToBeat);
    EXPECT_GT(BestFreeScore(theme, [&](int item) { return theme.Has(item); }), kScoreToBeat);
    EXPECT_GE(BestFreeScore(theme, [](int) { return true; }), row.MaxScore);
    EXPECT_LT(BestFreeScore(theme, [&](int item) { return !theme.Has(item); }), row.MaxScore);
  }
}

}  // namespace
}  // namespace glamlet
