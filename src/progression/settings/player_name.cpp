/*
 * Counts a name in UTF-16 units but cuts it between whole characters, so that no surrogate pair is
 * split.
 */
#include "progression/settings/player_name.h"

#include "engine/core/utf8.h"

namespace glamlet {
namespace {

constexpr int kMostUnits = 10;
constexpr char32_t kLastSingleUnit = 0xffff;

}  // namespace

std::string CutName(std::string_view name) {
  int units = 0;
  int characters = 0;
  for (const char32_t character : Utf8::Decode(name)) {
    units += character > kLastSingleUnit ? 2 : 1;
    // Nine letters and an emoji make 11 units, so the emoji is dropped and nine characters stay.
    if (units > kMostUnits) break;
    ++characters;
  }
  return Utf8::Prefix(name, characters);
}

}  // namespace glamlet
