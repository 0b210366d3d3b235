// Checks content/tables against the declarations in foundation/tables/sheets.h and makes each
// table a built-in resource: a JSON list of rows, each a list of its cells.
#pragma once

#include <string>

#include "bake/tables/sheet.h"

namespace glamlet {

class Bake;

// One declared table with its cells unchecked, for a step that runs before BakeTables.
Sheet ReadSheet(Bake& bake, const std::string& name);

// Refuses each declared table whose headings are not those declared; answers whether none was.
// A missing table is left for BakeTables to refuse.
bool CheckTableHeadings(Bake& bake);

// Needs the pictures, terms, sounds and skeletons to be there.
void BakeTables(Bake& bake);

}  // namespace glamlet
