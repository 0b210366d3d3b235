// Reads a number from a text, in the same way whatever the user's locale.
#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace glamlet {

// Nothing unless the whole text is a finite decimal number that a T can hold.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  T number{};
  const char* const end = text.data() + text.size();
  const auto [stopped_at, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc() || stopped_at != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

}  // namespace glamlet
