// The rules of customer orders: where the next customer stands, what she says, and what a pick and
// a finished order are worth.
#pragma once

#include <array>

namespace glamlet {

struct OrderMapExcelItem;

// The mode's name in analytics.
inline constexpr char kOrderMode[] = "order";

inline constexpr int kOrderSpotCount = 10;
inline constexpr int kOrderStepCount = 6;
inline constexpr int kOrderStarCount = 3;
inline constexpr std::array<int, kOrderStarCount> kOrderTotalsForStars{60, 90, 120};

// The spot of an order level. Past the last level it is drawn anew at each call.
const OrderMapExcelItem& OrderSpotOf(int order_level);

// The term of the player's answer. Those of the requests count on from it.
inline constexpr int kTermOrderAnswer = 150000;
constexpr int OrderRequestTerm(int spot, int customer) {
  constexpr int kTermsPerSpot = 100;
  return kTermOrderAnswer + spot * kTermsPerSpot + customer;
}

// How a customer takes one card.
struct OrderReaction {
  int emoji;  // A "MoveAnime" id, as is the move.
  int move;
  const char* sound;
};
OrderReaction ReactionTo(int card_score);

int OrderStars(int total);
// How much of the score bar a total fills, from 0 to 1.
float OrderBarFill(int total);
// Before the collect button multiplies them.
int OrderDiamonds(int stars);

}  // namespace glamlet
