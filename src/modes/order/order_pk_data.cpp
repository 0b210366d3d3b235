/*
 * Parses an order level's row into lists by step and finds the customer's ending for a number of
 * stars. It keeps a pointer to the row, which must outlive it.
 */
#include "modes/order/order_pk_data.h"

#include "foundation/tables/cells.h"
#include "foundation/tables/global_excel_data.h"
#include "modes/order/order_rules.h"
#include "wardrobe/avatar/moves.h"

namespace glamlet {
namespace {

constexpr OrderPkData::Ending kEndingWithNoStar{.move = kMoveCustomerDisappointed, .seconds = 2};
constexpr int kTenthsPerSecond = 10;

}  // namespace

OrderPkData::OrderPkData(const OrderLevelExcelItem& row)
    : PkList(ParseSteps(row.DressupID)),
      PkSourceList(ParseSteps(row.Score)),
      PkAdList(ParseSteps(row.LockType)),
      TypeList(Cells::Ints(row.StepIcon)),
      MoveAniArr(Cells::Ints(row.MoveAni)),
      peopleid(row.CharacterID),
      excconfig(&row) {}

OrderPkData::Ending OrderPkData::EndingFor(int stars) const {
  if (stars == 0) return kEndingWithNoStar;
  // Two stars read pose 1 and wait 3 + 2 - 1 = 4. The division drops the rest: 25 tenths become 2
  // seconds.
  return {.move = MoveAniArr.at(stars - 1),
          .seconds = MoveAniArr.at(kOrderStarCount + stars - 1) / kTenthsPerSecond};
}

}  // namespace glamlet
