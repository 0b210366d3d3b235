// A table as its CSV file has it, for the checks to read.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "bake/core/csv.h"

namespace glamlet {

// Throws when the text is neither true nor false.
bool ParseFlag(std::string_view text);

class SheetRow {
 public:
  explicit SheetRow(CsvRow cells) : cells_(std::move(cells)) {}

  const CsvRow& cells() const { return cells_; }
  const std::string& id() const { return cells_.front().text; }
  // Throws when there is no column of that name.
  const CsvCell& operator[](std::string_view heading) const;
  // Both throw ContentError when the cell holds something else.
  int Int(std::string_view heading) const;
  bool Flag(std::string_view heading) const;

 private:
  CsvRow cells_;
};

class Sheet {
 public:
  explicit Sheet(std::filesystem::path file) : file_(std::move(file)) {}

  // Throws ContentError when the id is taken.
  void Add(SheetRow row);
  // Null when there is no such row.
  const SheetRow* Find(std::string_view id) const;

  const std::filesystem::path& file() const { return file_; }
  const std::vector<SheetRow>& rows() const { return rows_; }

 private:
  std::filesystem::path file_;
  std::vector<SheetRow> rows_;
  std::map<std::string, size_t, std::less<>> index_;
};

// Every declared table, by name.
using Sheets = std::map<std::string, Sheet>;

}  // namespace glamlet
