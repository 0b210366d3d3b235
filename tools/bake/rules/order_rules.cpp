/*
 * Checks the order tables against the game's own arithmetic, taken from the order mode's header,
 * and refuses the cell at fault.
 */
#include "bake/rules/order_rules.h"

#include <algorithm>

#include "bake/core/bake.h"
#include "bake/tables/shapes.h"
#include "foundation/tables/cells.h"
#include "modes/order/order_rules.h"

namespace glamlet {

void CustomersHaveRequests(Bake& bake, const Sheets& sheets) {
  for (const SheetRow& spot : sheets.at("OrderMap").rows()) {
    const CsvCell& customers = spot["NPCParam"];
    for (const int customer : Cells::Ints(customers.text)) {
      // The term's number is worked out by the same function that the order mode declares, so the
      // check follows any change to the numbering.
      const int request = OrderRequestTerm(spot.Int("id"), customer);
      shapes::Term()(std::to_string(request), {bake, sheets, customers.place});
    }
  }
}

void OrdersSpanAllStars(Bake& bake, const Sheets& sheets) {
  for (const SheetRow& order : sheets.at("OrderLevel").rows()) {
    const CsvCell& scores = order["Score"];
    int best = 0;
    int worst = 0;
    // Each group holds the scores on offer in one step, and one is picked from each. Steps of 1, 5
    // and 2, 4 give a best total of 9 and a worst of 3. The best must reach the last threshold and
    // the worst stay below the first.
    for (const std::vector<int>& step : Cells::IntGroups(scores.text)) {
      best += std::ranges::max(step);
      worst += std::ranges::min(step);
    }
    if (best >= kOrderTotalsForStars.back() && worst < kOrderTotalsForStars.front()) continue;
    bake.Refuse(scores.place, "the best picks must earn three stars, and the worst none");
  }
}

}  // namespace glamlet
