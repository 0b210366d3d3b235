/*
 * Serves one order whose first card is given a score of 95, to see that a single step can light
 * more than one star.
 */
#include "modes/order/ui_order_live.h"

#include <nlohmann/json.hpp>

#include "foundation/tables/global_excel_data.h"
#include "progression/main/ui_main.h"
#include "support/game_test.h"

namespace glamlet {
namespace {

using OrderSteps = GameTest;

// No shipped card scores enough for this.
TEST_F(OrderSteps, ALeapPastSeveralStarsLightsThemAll) {
  GivenSaved({{"guideindex", 6}});
  StartGame();
  PassTitle();
  UiMain::Ins().Hide();
  OrderLevelExcelItem order = GlobalExcelData::orderLevelExcelData->Require(1);
  // Has to be in the table before SetShow opens the level. 95 passes the limits of 60 and 90 but
  // not 120, so two stars light up and the third stays dark.
  order.Score = "95_0_0";
  GlobalExcelData::orderLevelExcelData.Load({order});

  UiOrderLive::Ins().SetShow(1);
  RunFor(1);
  Tap("UiOrderLive/ChooseRoot/Choose0");
  Tap("UiOrderLive/Bt_Next");
  EXPECT_TRUE(IsActive("UiOrderLive/SorceInRoot/Starbg0/Star"));
  EXPECT_TRUE(IsActive("UiOrderLive/SorceInRoot/Starbg1/Star"));
  EXPECT_FALSE(IsActive("UiOrderLive/SorceInRoot/Starbg2/Star"));
}

}  // namespace
}  // namespace glamlet
