/*
 * Turns order levels, card scores and totals into spots, reactions, stars and diamonds, without
 * keeping any state between calls.
 */
#include "modes/order/order_rules.h"

#include <algorithm>

#include "engine/core/random.h"
#include "foundation/tables/constants.h"
#include "foundation/tables/global_excel_data.h"
#include "wardrobe/avatar/moves.h"

namespace glamlet {
namespace {

constexpr int kDiamondsPerStar = 50;

constexpr int kDelightingScore = 20;
constexpr int kPleasingScore = 15;

constexpr int kEmojiLove = 201;
constexpr int kEmojiSmile = 202;
constexpr int kEmojiFrown = 203;

}  // namespace

const OrderMapExcelItem& OrderSpotOf(int order_level) {
  // The upper bound is excluded, so this draws 1 to 10. Below, level 1 takes the list's first
  // entry, and a level under 1 makes at() throw.
  if (order_level > kOrderSpotCount) order_level = Random::Range(1, kOrderSpotCount + 1);
  const int spot = ConstantInts(Constant::kOrderSpots).at(order_level - 1);
  return GlobalExcelData::orderMapExcelData->Require(spot);
}

OrderReaction ReactionTo(int card_score) {
  // Tested from the top down: 20 delights, 15 to 19 pleases, less disappoints.
  if (card_score >= kDelightingScore) return {kEmojiLove, kMoveCustomerDelighted, "order_3"};
  if (card_score >= kPleasingScore) return {kEmojiSmile, kMoveCustomerPleased, "order_2"};
  return {kEmojiFrown, kMoveCustomerUnhappy, "order_1"};
}

int OrderStars(int total) {
  // A total of 95 reaches 60 and 90 but not 120, which makes two stars.
  return std::ranges::count_if(kOrderTotalsForStars,
                               [total](int needed) { return total >= needed; });
}

float OrderBarFill(int total) {
  return std::clamp(static_cast<float>(total) / kOrderTotalsForStars.back(), 0.0f, 1.0f);
}

int OrderDiamonds(int stars) {
  // Two stars give 100; a count outside 1 to 3 gives nothing.
  return stars >= 1 && stars <= kOrderStarCount ? stars * kDiamondsPerStar : 0;
}

}  // namespace glamlet
