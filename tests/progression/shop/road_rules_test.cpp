/*
 * Checks how full the trophy road's bar is for a given number of fans, before, between and beyond
 * the stages.
 */
#include "progression/shop/road_rules.h"

#include <gtest/gtest.h>

#include "foundation/tables/excel_tables.h"

namespace glamlet {
namespace {

// The stages sit at 0.05, 0.15 and 0.25. With 400 fans a quarter of the way from 300 to 700 is
// done, hence 0.15 + 0.1 / 4 = 0.175.
TEST(RoadRulesTest, TheBarReachesEachStageWhenItFallsDue) {
  const TrophyExcelItem stages[] = {{.FanRec = "100_7", .Stage = "100_7"},
                                    {.FanRec = "300", .Stage = "200"},
                                    {.FanRec = "700", .Stage = "400"}};
  const std::pair<int, float> cases[] = {{0, -0.05f},   {50, 0},      {100, 0.05f},
                                         {400, 0.175f}, {700, 0.25f}, {9000, 0.25f}};
  for (const auto& [fans, fill] : cases)
    EXPECT_NEAR(RoadProgress(stages, fans), fill, 1e-6) << fans;
}

}  // namespace
}  // namespace glamlet
