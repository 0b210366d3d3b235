/*
 * Cuts a command into words by moving the front of one view forward, so each getter starts where
 * the last one stopped, and the text of the line must outlive the object.
 */
#include "player/arguments.h"

#include <algorithm>
#include <cmath>

#include "engine/core/parse_number.h"

namespace glamlet {
namespace {

constexpr std::string_view kSpaces = " \t";
// Far beyond any screen or run, yet safe to count in frames.
constexpr double kLargestNumber = 1e9;

}  // namespace

bool Arguments::empty() const { return rest_.find_first_not_of(kSpaces) == rest_.npos; }

std::string Arguments::Word(std::string_view what) {
  if (empty()) throw Error("expected {}", what);
  rest_.remove_prefix(rest_.find_first_not_of(kSpaces));
  const std::string_view word = rest_.substr(0, rest_.find_first_of(kSpaces));
  rest_.remove_prefix(word.size());
  return std::string(word);
}

double Arguments::Seconds() {
  const double seconds = Number("SECONDS");
  if (seconds < 0) throw Error("SECONDS cannot be negative");
  return seconds;
}

// Braces evaluate from left to right, so X is taken before Y.
Vec2 Arguments::Point() { return {Number("X"), Number("Y")}; }

std::string_view Arguments::Rest() {
  // Drops one character only: after `type PATH` and two spaces, the text keeps the second space.
  rest_.remove_prefix(std::min<size_t>(rest_.size(), 1));
  return std::exchange(rest_, {});
}

void Arguments::End() const {
  if (!empty()) throw Error("too many arguments:{}", rest_);
}

double Arguments::Number(std::string_view what) {
  const std::string word = Word(what);
  const std::optional<double> number = ParseNumber<double>(word);
  // A NaN fails this comparison too, and so ends in the error.
  if (number && std::abs(*number) <= kLargestNumber) return *number;
  throw Error("expected a number for {}, not '{}'", what, word);
}

}  // namespace glamlet
