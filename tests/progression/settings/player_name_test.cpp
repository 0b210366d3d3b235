/*
 * Checks how a typed name is shortened, on names at, under and over the limit.
 */
#include "progression/settings/player_name.h"

#include <gtest/gtest.h>

namespace glamlet {
namespace {

// Units are those of UTF-16, where the rose takes two: 8 + 2 fits, but 9 + 2 would split it, so
// nine remain.
TEST(PlayerName, IsCutAtTenUnitsAndNeverInsideACharacter) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {"Wilhelmina", "Wilhelmina"},
      {"Wilhelmina Rose", "Wilhelmina"},
      {"一二三四五六七八九十百", "一二三四五六七八九十"},
      {"Rosalind🌹", "Rosalind🌹"},
      {"Rosalinda🌹", "Rosalinda"},
      {"🌹🌹🌹🌹🌹🌹", "🌹🌹🌹🌹🌹"},
  };
  for (const auto& [typed, kept] : cases) EXPECT_EQ(CutName(typed), kept);
}

}  // namespace
}  // namespace glamlet
