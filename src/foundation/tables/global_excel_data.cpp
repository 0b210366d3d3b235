/*
 * Expands the sheet list three times: into a ReadRow overload, a static table and a load call for
 * each sheet. Loading takes the JSON asset named after the sheet, reads its rows and hands them to
 * the table, which indexes them.
 */
#include "foundation/tables/global_excel_data.h"

#include <nlohmann/json.hpp>

#include "engine/assets/built_in.h"
#include "engine/assets/plain_assets.h"

namespace glamlet {
namespace {

// Cells are matched by position, so the order of the columns matters; at() throws when a row is
// too short.
#define CELL(type, name, ...) cells.at(column++).get_to(row.name);
#define SHEET(sheet, field)                                \
  void ReadRow(const Json& cells, sheet##ExcelItem& row) { \
    size_t column = 0;                                     \
    GLAMLET_COLUMNS_##sheet(CELL)                          \
  }
GLAMLET_SHEETS(SHEET)
#undef SHEET
#undef CELL

template <class Table>
void LoadFromBuiltIn(LoadedTable<Table>& table) {
  const auto asset = BuiltIn::Require<DataAsset>(Table::Row::kSheet);
  std::vector<typename Table::Row> rows;
  for (const Json& cells : asset->json()) ReadRow(cells, rows.emplace_back());
  // The index points at the rows, so they are all gathered before the table takes them.
  table.Load(std::move(rows));
}

}  // namespace

#define SHEET(sheet, field) LoadedTable<sheet##ExcelData> GlobalExcelData::field;
GLAMLET_SHEETS(SHEET)
#undef SHEET

void GlobalExcelData::LoadConfigDataTable() {
#define SHEET(sheet, field) LoadFromBuiltIn(field);
  GLAMLET_SHEETS(SHEET)
#undef SHEET
}

}  // namespace glamlet
