// A look is what a character wears: for each outfit slot, the id of the item in it.
#pragma once

#include <string_view>

#include "engine/core/ordered_map.h"

namespace glamlet {

// The outfit slots. Their numbers are the ids of the "Slot" table.
enum class BigEquipType {
  Body = 1,  // Holds a "Color" id, her skin; all the others hold a "DressUp" id.
  Hair,
  Face,
  Shirt,
  Pants,
  Dress,
  Shoes,
  Headacc,
  Glasses,
  Earrings,
  Necklace,
  Bag,
  Wings,
};

// What an empty slot holds.
inline constexpr int kNoItem = -1;

using Look = OrderedMap<BigEquipType, int>;

// Reads "slot_item&slot_item...". Throws when a pair is malformed or a slot comes twice.
Look ParseLook(std::string_view text);
// The look of a "People" row.
Look LookOf(int person);

// Slot 0, which does not exist, for an unknown item.
BigEquipType SlotOf(int item);

struct SlotExcelItem;
const SlotExcelItem& SlotRow(BigEquipType slot);

}  // namespace glamlet
