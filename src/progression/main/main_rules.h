// The main screen's small sums.
#pragma once

#include <string>

#include "engine/core/date_time.h"

namespace glamlet {

inline constexpr int kMiniTableRows = 3;

// The index of the first of the league's rows that the mini table shows.
int MiniTableStart(int own_index, int league_size);

// The time left of the day, as in "9h 30m". A whole hour counts as sixty minutes: "9h 60m".
std::string TimeLeftToday(const DateTime& now);

}  // namespace glamlet
