// The rules that span several cells or tables, which no single column's shape can state.
#pragma once

#include "bake/tables/sheet.h"

namespace glamlet {

class Bake;

void CheckRules(Bake& bake, const Sheets& sheets);

}  // namespace glamlet
