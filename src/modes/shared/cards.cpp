/*
 * Turns each group of a table cell into one step's cards; in "7_8_9_10" the fourth number is
 * ignored.
 */
#include "modes/shared/cards.h"

#include "foundation/tables/cells.h"

namespace glamlet {

std::vector<Cards> ParseSteps(std::string_view cell) {
  std::vector<Cards> steps;
  for (const std::vector<int>& step : Cells::IntGroups(cell)) {
    steps.push_back({step.at(0), step.at(1), step.at(2)});
  }
  return steps;
}

}  // namespace glamlet
