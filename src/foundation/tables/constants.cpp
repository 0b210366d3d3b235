/*
 * Looks up a constant by its enum value, which is the row's id, and parses the text anew on each
 * call. The Constant table must be loaded first.
 */
#include "foundation/tables/constants.h"

#include "foundation/tables/cells.h"
#include "foundation/tables/global_excel_data.h"

namespace glamlet {

const std::string& ConstantText(Constant constant) {
  return GlobalExcelData::constantExcelData->Require(static_cast<int>(constant)).Param1;
}

int ConstantInt(Constant constant) { return Cells::Int(ConstantText(constant)); }

std::vector<int> ConstantInts(Constant constant, char separator) {
  return Cells::Ints(ConstantText(constant), separator);
}

}  // namespace glamlet
