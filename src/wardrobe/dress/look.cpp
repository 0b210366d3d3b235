/*
 * Turns table text and ids into looks and slots; text that breaks the rules raises an error
 * instead of giving a partial look.
 */
#include "wardrobe/dress/look.h"

#include "foundation/tables/cells.h"
#include "foundation/tables/global_excel_data.h"

namespace glamlet {

Look ParseLook(std::string_view text) {
  Look look;
  // "2_15&4_120" gives Hair item 15 and Shirt item 120. Numbers after the second in a group are
  // ignored.
  for (const std::vector<int>& pair : Cells::IntGroups(text)) {
    if (pair.size() < 2) throw Error("The look '{}' has a slot without an item", text);
    const BigEquipType slot{pair[0]};
    if (look.contains(slot)) throw Error("The look '{}' names slot {} twice", text, pair[0]);
    look[slot] = pair[1];
  }
  return look;
}

Look LookOf(int person) {
  return ParseLook(GlobalExcelData::peopleExcelData->Require(person).InitialDressUp);
}

BigEquipType SlotOf(int item) {
  return BigEquipType{GlobalExcelData::dressUpExcelData->GetSlotID(item)};
}

const SlotExcelItem& SlotRow(BigEquipType slot) {
  return GlobalExcelData::slotExcelData->Require(static_cast<int>(slot));
}

}  // namespace glamlet
