/*
 * Reads CSV by taking pieces off the front of a string view, with every helper leaving `rest` at
 * the first character not yet read. Broken quoting or text that is not UTF-8 throws and ends the
 * file, while a row with the wrong number of cells is refused and reading goes on.
 */
#include "bake/core/csv.h"

#include <algorithm>

#include <fmt/format.h>
#include <utf8cpp/utf8.h>

#include "bake/core/bake.h"
#include "bake/core/files.h"

namespace glamlet {
namespace {

bool Skip(std::string_view& rest, std::string_view prefix) {
  if (!rest.starts_with(prefix)) return false;
  rest.remove_prefix(prefix.size());
  return true;
}

std::string_view TakeUntil(std::string_view& rest, std::string_view stops) {
  // When no stop is found, this takes all that is left.
  const std::string_view taken = rest.substr(0, rest.find_first_of(stops));
  rest.remove_prefix(taken.size());
  return taken;
}

std::string TakeCell(std::string_view& rest, const Place& place) {
  if (!Skip(rest, "\"")) return std::string(TakeUntil(rest, ",\r\n"));
  std::string text;
  while (true) {
    text += TakeUntil(rest, "\"");
    if (!Skip(rest, "\"")) throw ContentError(place, "this quote is never closed");
    // A second quote right after the first stands for one quote in the text; anything else means
    // that the cell is over. So "a ""b""" is read as a "b".
    if (!Skip(rest, "\"")) return text;
    text += '"';
  }
}

CsvRow TakeRow(std::string_view& rest, Place place, const std::vector<std::string>& headings) {
  CsvRow row;
  do {
    // Cells beyond the last heading are still read, so that ReadCsv can report how many there are.
    place.heading = row.size() < headings.size() ? headings[row.size()] : "";
    ++place.column;
    row.push_back({TakeCell(rest, place), place});
    if (!utf8::is_valid(row.back().text)) throw ContentError(place, "this is not UTF-8 text");
  } while (Skip(rest, ","));
  // The last row may end without a line break.
  if (!Skip(rest, "\r\n") && !Skip(rest, "\n") && !rest.empty()) {
    throw ContentError(place, "expected a comma; inside quotes, a quote is written twice");
  }
  return row;
}

// Throws at the first heading that differs, so that the author sees which one it is.
void TakeHeadings(std::string_view& rest, const std::filesystem::path& file,
                  const std::vector<std::string>& headings) {
  Skip(rest, "\xef\xbb\xbf");  // The byte order mark that spreadsheets add.
  const CsvRow found = TakeRow(rest, {file, 1}, headings);
  // The position of the first difference, or the length of the shorter row. With "name,chirp,x"
  // found and "name,chirp" expected it is 2, and 'x' is reported.
  const size_t at = std::ranges::mismatch(found, headings, {}, &CsvCell::text).in1 - found.begin();
  if (at == found.size() && at == headings.size()) return;
  const std::string what = at < found.size() ? fmt::format("the heading '{}'", found[at].text)
                                             : std::string("no heading");
  const Place place(file, 1, static_cast<int>(at) + 1, at < headings.size() ? headings[at] : "");
  throw ContentError(place, "found {}; expected {}", what, fmt::join(headings, ","));
}

}  // namespace

std::vector<CsvRow> ReadCsv(Bake& bake, const std::filesystem::path& file,
                            const std::vector<std::string>& headings) {
  const std::string text = ReadSource(file);
  std::string_view rest = text;
  TakeHeadings(rest, file, headings);

  std::vector<CsvRow> rows;
  // Counts rows and not lines of text: a line break inside quotes adds nothing, but an empty line
  // counts.
  for (int number = 2; !rest.empty(); ++number) {
    CsvRow row = TakeRow(rest, {file, number}, headings);
    // An empty line is read as one empty cell.
    if (row.size() == 1 && row[0].text.empty()) continue;
    if (row.size() == headings.size()) {
      rows.push_back(std::move(row));
    } else {
      bake.Refuse({file, number},
                  fmt::format("expected {} cells, found {}; a cell with a comma needs quotes",
                              headings.size(), row.size()));
    }
  }
  return rows;
}

void CheckCsvHeadings(const std::filesystem::path& file, const std::vector<std::string>& headings) {
  const std::string text = ReadSource(file);
  std::string_view rest = text;
  TakeHeadings(rest, file, headings);
}

}  // namespace glamlet
