/*
 * Reads the declared tables, checks them cell by cell and adds each to the bake as JSON. The
 * columns come from the macros in sheets.h, which pair every heading with a conversion and a
 * shape. BakeTables works in passes: it reads all sheets, then checks their rows, since a cell may
 * refer to a row of any other sheet, and last runs the rules that span whole tables.
 */
#include "bake/tables/tables.h"

#include <nlohmann/json.hpp>

#include "bake/core/bake.h"
#include "bake/core/files.h"
#include "bake/rules/rules.h"
#include "bake/tables/shapes.h"
#include "engine/core/json.h"
#include "foundation/tables/cells.h"
#include "foundation/tables/sheets.h"

namespace glamlet {
namespace {

namespace fs = std::filesystem;

// Each throws when the text is not of the type.
template <class T>
Json Typed(const std::string& text) {
  return text;
}

template <>
Json Typed<int>(const std::string& text) {
  // A cell "007" that reads as 7 is refused with "write 007 as 7".
  const int value = Cells::Int(text);
  // Rows are looked up by their text here and by their number in the game.
  if (std::to_string(value) != text) throw Error("write {} as {}", text, value);
  return value;
}

template <>
Json Typed<bool>(const std::string& text) {
  return ParseFlag(text);
}

struct Column {
  std::string heading;
  Json (*typed)(const std::string& text);
  Shape shape;
};

using Columns = std::vector<Column>;

std::map<std::string, Columns> DeclaredSheets() {
  using namespace shapes;
// Each declared column becomes one Column: its name as text, the Typed function for its type and
// its shape. Arguments after the shape are ignored here.
#define COLUMN(type, name, shape, ...) {#name, Typed<type>, shape},
#define SHEET(sheet, field) {#sheet, {GLAMLET_COLUMNS_##sheet(COLUMN)}},
  return {GLAMLET_SHEETS(SHEET)};
#undef SHEET
#undef COLUMN
}

std::vector<std::string> HeadingsOf(const Columns& columns) {
  std::vector<std::string> headings;
  for (const Column& column : columns) headings.push_back(column.heading);
  return headings;
}

fs::path FileOf(const Bake& bake, const std::string& sheet) {
  return bake.content() / "tables" / (sheet + ".csv");
}

// The outer Try covers the whole file, and when it fails the sheet comes back empty or partly
// filled. The inner one costs only the row whose id is taken.
Sheet ReadSheet(Bake& bake, const fs::path& file, const Columns& columns) {
  Sheet sheet(file);
  bake.Try(file, [&] {
    for (CsvRow& row : ReadCsv(bake, file, HeadingsOf(columns))) {
      bake.Try(file, [&] { sheet.Add(SheetRow(std::move(row))); });
    }
  });
  return sheet;
}

Json CheckedRow(Bake& bake, const Sheets& sheets, const SheetRow& row, const Columns& columns) {
  Json values = Json::array();
  for (size_t i = 0; i < columns.size(); ++i) {
    // Cells are matched to columns by position, so they must come in the order of the headings
    // given to ReadCsv.
    const CsvCell& cell = row.cells()[i];
    // Each cell has a Try of its own, so one bad cell does not hide the next. A text of the wrong
    // type never reaches its shape.
    bake.Try(cell.place, [&] {
      values.push_back(columns[i].typed(cell.text));
      columns[i].shape(cell.text, {bake, sheets, cell.place});
    });
  }
  return values;
}

}  // namespace

Sheet ReadSheet(Bake& bake, const std::string& name) {
  return ReadSheet(bake, FileOf(bake, name), DeclaredSheets().at(name));
}

bool CheckTableHeadings(Bake& bake) {
  bool all_right = true;
  for (const auto& [name, columns] : DeclaredSheets()) {
    const fs::path file = FileOf(bake, name);
    if (!fs::exists(file)) continue;
    // The &= always runs its right side, so later tables are still checked after one has failed.
    all_right &= bake.Try(file, [&] { CheckCsvHeadings(file, HeadingsOf(columns)); });
  }
  return all_right;
}

void BakeTables(Bake& bake) {
  const fs::path folder = bake.content() / "tables";
  const std::map<std::string, Columns> declared = DeclaredSheets();
  for (const fs::path& file : FilesBelow(folder, ".csv")) {
    if (!declared.contains(file.stem())) bake.Refuse(file, "the game has no table of this name");
  }

  Sheets sheets;
  for (const auto& [name, columns] : declared) {
    sheets.emplace(name, ReadSheet(bake, FileOf(bake, name), columns));
  }
  for (const auto& [name, sheet] : sheets) {
    Json rows = Json::array();
    for (const SheetRow& row : sheet.rows()) {
      rows.push_back(CheckedRow(bake, sheets, row, declared.at(name)));
    }
    bake.Add(sheet.file(), {name, AssetKind::kData, rows.dump(), {}, true});
  }
  // The rules run even when cells were refused, so they can meet rows with bad values.
  CheckRules(bake, sheets);
}

}  // namespace glamlet
