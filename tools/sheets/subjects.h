// What the contact sheets show, taken from the tables.
#pragma once

#include <vector>

#include "sheets/contact_sheet.h"

namespace glamlet {

// For each slot, every item worn with plain clothes, on all the skins in turn.
std::vector<ContactSheet> PieceSheets();
// Every design that bends, in the poses that bend it most.
std::vector<ContactSheet> StretchSheets();
// Every head accessory on every hairstyle.
std::vector<ContactSheet> HatSheets();
std::vector<ContactSheet> SuitSheets();
std::vector<ContactSheet> RandomLookSheets();
// A row for each move: some frames in a gown, in trousers and in a coat.
std::vector<ContactSheet> MoveSheets();

}  // namespace glamlet
