/*
 * Works out the order of a slot's items, how she is framed for it and how many pieces differ from
 * the starting ones.
 */
#include "wardrobe/screens/dress_room/room_rules.h"

#include <algorithm>

#include "foundation/framework/list_extend.h"
#include "foundation/tables/cells.h"
#include "foundation/tables/constants.h"
#include "foundation/tables/excel_tables.h"

namespace glamlet {
namespace {

constexpr int kListedFirstInShows = 2;  // An UnlockType.

}  // namespace

std::vector<int> ArrangeItems(const std::vector<const DressUpExcelItem*>& offered,
                              DressPanelType mode) {
  // Normal puts everything in `leading` and so keeps the given order. In OneLive, glamstage item
  // 5, item 7 of UnlockType 2 and plain items 8 and 9 come out as 5, 7, then 8 and 9 in either
  // order.
  std::vector<int> leading, featured, others;
  for (const DressUpExcelItem* item : offered) {
    if (mode == DressPanelType::Normal ||
        (mode == DressPanelType::OneLive && DressData::isGlamstage(item->id))) {
      leading.push_back(item->id);
    } else {
      (item->UnlockType == kListedFirstInShows ? featured : others).push_back(item->id);
    }
  }
  ListExtend::Shuffle(others);
  leading.insert(leading.end(), featured.begin(), featured.end());
  leading.insert(leading.end(), others.begin(), others.end());
  return leading;
}

Framing FramingFor(BigEquipType slot) {
  return SlotRow(slot).FullBody == 1 ? Framing::kFullBody : Framing::kCloseUp;
}

int CountNewPieces(const Look& look) {
  const std::vector<int> starting = ConstantInts(Constant::kStartingItems, Cells::kGroups);
  return static_cast<int>(std::ranges::count_if(look, [&](const Look::value_type& worn) {
    const auto& [slot, item] = worn;
    // Slot ids start at 1 and the list at 0, so slot 3 is compared with entry 2. An emptied slot
    // doesn't count as new.
    return item != kNoItem && item != starting.at(static_cast<int>(slot) - 1);
  }));
}

}  // namespace glamlet
