// The row class and the table class of every sheet in sheets.h. For "Slot" they come out as:
//
//   struct SlotExcelItem : ExcelItemBase { int id; std::string SlotName; ... };
//   struct SlotExcelData : ExcelDataBase<SlotExcelItem> {
//     const SlotExcelItem* GetSlotExcelItem(int id) const;  // Null for a missing row.
//     std::string GetSlotName(int id) const; ...            // Empty or 0 for a missing row.
//   };
#pragma once

#include <string>

#include "foundation/tables/excel_data_base.h"
#include "foundation/tables/sheets.h"

namespace glamlet {

#define FIRST(first, ...) first
#define FIELD(type, name, ...) type name{};
#define GETTER(type, name, shape, ...)                                   \
  type FIRST(__VA_OPT__(__VA_ARGS__, ) Get##name)(const Id& key) const { \
    return RowOrBlank(key).name;                                         \
  }
#define SHEET(sheet, field)                                                     \
  struct sheet##ExcelItem : ExcelItemBase {                                     \
    static constexpr const char* kSheet = #sheet;                               \
    GLAMLET_COLUMNS_##sheet(FIELD)                                              \
  };                                                                            \
  struct sheet##ExcelData : ExcelDataBase<sheet##ExcelItem> {                   \
    const Row* Get##sheet##ExcelItem(const Id& key) const { return Find(key); } \
    GLAMLET_COLUMNS_##sheet(GETTER)                                             \
  };
GLAMLET_SHEETS(SHEET)
#undef SHEET
#undef GETTER
#undef FIELD
#undef FIRST

}  // namespace glamlet
