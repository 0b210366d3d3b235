#include "bake/tables/sheet.h"

#include "foundation/tables/cells.h"

namespace glamlet {

const CsvCell& SheetRow::operator[](std::string_view heading) const {
  for (const CsvCell& cell : cells_) {
    if (cell.place.heading == heading) return cell;
  }
  throw Error("there is no column '{}'", heading);
}

int SheetRow::Int(std::string_view heading) const {
  const CsvCell& cell = (*this)[heading];
  try {
    return Cells::Int(cell.text);
  } catch (const Error& error) {
    throw ContentError(cell.place, "{}", error.what());
  }
}

void Sheet::Add(SheetRow row) {
  if (const SheetRow* first = Find(row.id())) {
    throw ContentError(row["id"].place, "the id {} is also in row {}", row.id(),
                       (*first)["id"].place.line);
  }
  index_.emplace(row.id(), rows_.size());
  rows_.push_back(std::move(row));
}

const SheetRow* Sheet::Find(std::string_view id) const {
  const auto found = index_.find(id);
  return found == index_.end() ? nullptr : &rows_[found->second];
}

}  // namespace glamlet
