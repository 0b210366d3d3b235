// A suit is a whole look with a name: a row of "CollectionPeople", whose id is also that of the
// "People" row that wears it.
#pragma once

#include <vector>

#include "engine/render/sprite.h"

namespace glamlet {

struct CollectionPeopleExcelItem;

// Both throw for an unknown suit.
const CollectionPeopleExcelItem& SuitRow(int suit);
// Its items, without the entries that stand for an empty slot.
std::vector<int> SuitPieces(int suit);
// Its card: the suit worn in the place that it was made for.
SpritePtr SuitPicture(int suit);

}  // namespace glamlet
