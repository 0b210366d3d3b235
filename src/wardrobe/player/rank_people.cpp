/*
 * Draws names for made-up players at random from the table of names.
 */
#include "wardrobe/player/rank_people.h"

#include "engine/core/random.h"
#include "foundation/tables/global_excel_data.h"

namespace glamlet {

std::string RandomName() { return Random::Pick(GlobalExcelData::randomNameExcelData->items).Name; }

}  // namespace glamlet
