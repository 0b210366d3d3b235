// The three cards that a step of a versus show or of an order offers.
#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace glamlet {

inline constexpr int kCardsPerStep = 3;
inline constexpr int kNoPick = -1;

// One number for each card of a step.
using Cards = std::array<int, kCardsPerStep>;

// Reads a cell such as "1_2_3&4_5_6". Throws when a step has too few numbers.
std::vector<Cards> ParseSteps(std::string_view cell);

}  // namespace glamlet
