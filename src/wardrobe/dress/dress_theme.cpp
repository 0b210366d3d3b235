/*
 * Scores a look against a list of item ids: an item on the list earns a flat bonus on top of its
 * table points.
 */
#include "wardrobe/dress/dress_theme.h"

#include <algorithm>

#include "foundation/tables/cells.h"
#include "foundation/tables/global_excel_data.h"

namespace glamlet {

DressTheme::DressTheme(std::string_view items) : items_(Cells::Ints(items)) {}

bool DressTheme::Has(int item) const { return std::ranges::count(items_, item) > 0; }

int DressTheme::CountIn(const Look& look) const {
  int count = 0;
  for (const auto& [slot, item] : look) {
    if (slot != BigEquipType::Body && Has(item)) ++count;
  }
  return count;
}

int DressTheme::Score(const Look& look) const {
  int score = kBonusPerItem * CountIn(look);
  for (const auto& [slot, item] : look) {
    // Body holds a "Color" id, which must not be looked up among the dress items.
    if (slot != BigEquipType::Body) score += GlobalExcelData::dressUpExcelData->GetScore(item);
  }
  return score;
}

}  // namespace glamlet
