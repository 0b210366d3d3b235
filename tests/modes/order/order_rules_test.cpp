/*
 * Checks the rules of the orders: what a total earns, how the customer reacts and takes leave, and
 * which spot an order has. Most cases sit on both sides of a limit, so that a shifted comparison
 * shows.
 */
#include "modes/order/order_rules.h"

#include <set>

#include "foundation/tables/global_excel_data.h"
#include "modes/order/order_pk_data.h"
#include "support/game_test.h"
#include "wardrobe/avatar/moves.h"

namespace glamlet {
namespace {

// Stars come at 60, 90 and 120, and each is worth 50 diamonds.
TEST(OrderRules, TotalsEarnStarsAndDiamonds) {
  const struct {
    int total, stars, diamonds;
  } cases[] = {{59, 0, 0},    {60, 1, 50},   {89, 1, 50},  {90, 2, 100},
               {119, 2, 100}, {120, 3, 150}, {200, 3, 150}};
  for (const auto& [total, stars, diamonds] : cases) {
    EXPECT_EQ(OrderStars(total), stars) << total;
    EXPECT_EQ(OrderDiamonds(stars), diamonds) << total;
  }
  // The bar is full at 120: 90 fills three quarters, and 200 stays at 1.
  EXPECT_EQ(OrderBarFill(90), 0.75f);
  EXPECT_EQ(OrderBarFill(200), 1);
}

TEST(OrderRules, TheCustomerReactsToTheCardsScore) {
  EXPECT_EQ(ReactionTo(14).move, kMoveCustomerUnhappy);
  EXPECT_EQ(ReactionTo(15).move, kMoveCustomerPleased);
  EXPECT_EQ(ReactionTo(19).move, kMoveCustomerPleased);
  EXPECT_EQ(ReactionTo(20).move, kMoveCustomerDelighted);
}

TEST(OrderRules, EveryStarCountHasAnEndingInWholeSeconds) {
  OrderLevelExcelItem row{};
  row.StepIcon = row.DressupID = row.Score = row.LockType = "0_0_0";
  // Three moves for one to three stars, then their lengths in tenths of a second, cut to whole
  // seconds: 25 gives 2 and 39 gives 3. The ending without stars does not come from the row.
  row.MoveAni = "7_8_9_10_25_39";
  const OrderPkData order(row);

  const OrderPkData::Ending endings[] = {{kMoveCustomerDisappointed, 2}, {7, 1}, {8, 2}, {9, 3}};
  for (int stars = 0; stars <= kOrderStarCount; ++stars) {
    EXPECT_EQ(order.EndingFor(stars).move, endings[stars].move) << stars;
    EXPECT_EQ(order.EndingFor(stars).seconds, endings[stars].seconds) << stars;
  }
}

using OrderSpots = GameTest;

TEST_F(OrderSpots, ComeInTurnAndThenAtRandom) {
  StartGame();
  std::set<int> tenth, eleventh;
  for (int i = 0; i < 200; ++i) {
    tenth.insert(OrderSpotOf(10).id);
    eleventh.insert(OrderSpotOf(11).id);
  }
  // Order 10 still has its own spot; from 11 on, 200 draws have to reach every spot.
  EXPECT_EQ(tenth, std::set{10});
  EXPECT_EQ(std::ssize(eleventh), kOrderSpotCount);
}

}  // namespace
}  // namespace glamlet
