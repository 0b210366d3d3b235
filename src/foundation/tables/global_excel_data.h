// The loaded configuration tables, one field for each sheet in sheets.h:
//
//   GlobalExcelData::dressUpExcelData->Require(item).Score
#pragma once

#include <optional>
#include <vector>

#include "foundation/tables/excel_tables.h"

namespace glamlet {

// Holds one table. Reading it before it is loaded throws.
template <class Table>
class LoadedTable {
 public:
  void Load(std::vector<typename Table::Row> rows) {
    table_.emplace().items = std::move(rows);
    table_->Init();
  }

  explicit operator bool() const { return table_.has_value(); }
  const Table* operator->() const { return &**this; }
  const Table& operator*() const {
    if (!table_) throw Error("The table {} is not loaded", Table::Row::kSheet);
    return *table_;
  }

 private:
  std::optional<Table> table_;
};

class GlobalExcelData {
 public:
  // Loads the tables from the built-in resources. A missing table or a repeated id throws, and
  // leaves the later tables unloaded.
  static void LoadConfigDataTable();

#define SHEET(sheet, field) static LoadedTable<sheet##ExcelData> field;
  GLAMLET_SHEETS(SHEET)
#undef SHEET
};

}  // namespace glamlet
