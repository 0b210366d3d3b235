/*
 * Holds the rows of one table in file order, with an index from id to position, and reads cells by
 * heading. Failed conversions are rethrown with the place of the cell.
 */
#include "bake/tables/sheet.h"

#include "foundation/tables/cells.h"

namespace glamlet {
namespace {

// The parsers know only the text, so their errors are caught here and given the cell's place.
template <class T>
T Parsed(const CsvCell& cell, T (*parse)(std::string_view text)) try {
  return parse(cell.text);
} catch (const Error& error) {
  throw ContentError(cell.place, "{}", error.what());
}

}  // namespace

bool ParseFlag(std::string_view text) {
  // Spreadsheets write the capitals.
  if (text == "true" || text == "TRUE") return true;
  if (text == "false" || text == "FALSE") return false;
  throw Error("expected true or false, found '{}'", text);
}

const CsvCell& SheetRow::operator[](std::string_view heading) const {
  for (const CsvCell& cell : cells_) {
    if (cell.place.heading == heading) return cell;
  }
  throw Error("there is no column '{}'", heading);
}

int SheetRow::Int(std::string_view heading) const { return Parsed((*this)[heading], Cells::Int); }

bool SheetRow::Flag(std::string_view heading) const { return Parsed((*this)[heading], ParseFlag); }

void Sheet::Add(SheetRow row) {
  if (const SheetRow* first = Find(row.id())) {
    throw ContentError(row["id"].place, "the id {} is also in row {}", row.id(),
                       (*first)["id"].place.line);
  }
  // The size before push_back is the position the row is about to take, and the id must be read
  // before the row is moved away.
  index_.emplace(row.id(), rows_.size());
  rows_.push_back(std::move(row));
}

// The pointer lasts until the next Add, which may move the rows.
const SheetRow* Sheet::Find(std::string_view id) const {
  const auto found = index_.find(id);
  return found == index_.end() ? nullptr : &rows_[found->second];
}

}  // namespace glamlet
