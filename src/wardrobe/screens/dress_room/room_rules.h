// The dressing room's rules that need no screen.
#pragma once

#include <vector>

#include "wardrobe/dress/dress_data.h"

namespace glamlet {

// The order in which a mode lists the items on offer for one slot. The shows shuffle what they do
// not put first, anew at every call.
std::vector<int> ArrangeItems(const std::vector<const DressUpExcelItem*>& offered,
                              DressPanelType mode);

// How she is shown while that slot is being dressed.
Framing FramingFor(BigEquipType slot);

// How many slots hold something other than what the player starts the game with.
int CountNewPieces(const Look& look);

}  // namespace glamlet
