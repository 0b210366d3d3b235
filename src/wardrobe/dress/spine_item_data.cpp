/*
 * Reads a look slot by slot, and finds through the slot table what a change of dress would
 * displace.
 */
#include "wardrobe/dress/spine_item_data.h"

#include "foundation/tables/cells.h"
#include "foundation/tables/excel_tables.h"

namespace glamlet {

int SpineItemData::GetDressItemID(BigEquipType type) const {
  const int* item = DressBodyDataDic.Find(type);
  return item ? *item : kNoItem;
}

std::vector<int> SpineItemData::GetClashID(BigEquipType type) const {
  std::vector<int> worn;
  for (const int slot : Cells::Ints(SlotRow(type).UndressType)) {
    // An empty slot adds kNoItem, so the result matches the table's list entry for entry.
    worn.push_back(GetDressItemID(BigEquipType{slot}));
  }
  return worn;
}

}  // namespace glamlet
