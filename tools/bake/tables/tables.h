// Checks content/tables against the declarations in foundation/tables/sheets.h and makes each
// table a built-in resource: a JSON list of rows, each a list of its cells.
#pragma once

namespace glamlet {

class Bake;

// Needs the pictures, terms, sounds and skeletons to be there.
void BakeTables(Bake& bake);

}  // namespace glamlet
