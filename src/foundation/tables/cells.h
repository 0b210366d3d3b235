// Takes table cells apart. Values are joined by "_" and groups of them by "&", as in "1_2&3_4".
// A malformed number throws.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/parse_number.h"

namespace glamlet {

// Splits a cell at a one-character separator and parses the pieces, throwing an Error that quotes
// the text it could not read. IntGroups splits into groups first and passes each one to Ints, so
// "1_2&3_4" becomes {{1, 2}, {3, 4}}. The functions keep no state.
class Cells {
 public:
  static constexpr char kValues = '_';
  static constexpr char kGroups = '&';

  // An empty text gives one empty piece.
  static std::vector<std::string> Split(std::string_view text, char separator = kValues) {
    // Starting with one piece and adding one at each separator keeps the empty ones: "1__2" gives
    // "1", "" and "2".
    std::vector<std::string> pieces(1);
    for (const char c : text) {
      if (c == separator) {
        pieces.emplace_back();
      } else {
        pieces.back() += c;
      }
    }
    return pieces;
  }

  static int Int(std::string_view text) { return Number<int>(text, "a whole number"); }
  static float Float(std::string_view text) { return Number<float>(text, "a number"); }

  static std::vector<int> Ints(std::string_view text, char separator = kValues) {
    std::vector<int> numbers;
    // An empty text is still one piece, so it goes to Int as well and does not simply give an
    // empty list.
    for (const std::string& piece : Split(text, separator)) numbers.push_back(Int(piece));
    return numbers;
  }

  static std::vector<std::vector<int>> IntGroups(std::string_view text) {
    std::vector<std::vector<int>> groups;
    for (const std::string& group : Split(text, kGroups)) groups.push_back(Ints(group));
    return groups;
  }

 private:
  template <class T>
  static T Number(std::string_view text, std::string_view expected) {
    if (const std::optional<T> number = ParseNumber<T>(text)) return *number;
    throw Error("expected {}, found '{}'", expected, text);
  }
};

}  // namespace glamlet
