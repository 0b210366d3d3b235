// A CSV file as a spreadsheet writes it: a row of headings, then the rows. Empty lines are skipped.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/core/place.h"

namespace glamlet {

class Bake;

struct CsvCell {
  std::string text;
  Place place;
};

using CsvRow = std::vector<CsvCell>;

// The rows below the headings, each with one cell for every heading; any other row is refused and
// left out. Throws ContentError when the file has other headings or is not CSV.
std::vector<CsvRow> ReadCsv(Bake& bake, const std::filesystem::path& file,
                            const std::vector<std::string>& headings);

// Reads no further than the headings, and throws as ReadCsv does when they are others.
void CheckCsvHeadings(const std::filesystem::path& file, const std::vector<std::string>& headings);

}  // namespace glamlet
