#include "progression/main/main_rules.h"

#include <algorithm>

#include <fmt/format.h>

namespace glamlet {
namespace {

constexpr int kLastHour = 23;
constexpr int kMinutesPerHour = 60;

}  // namespace

int MiniTableStart(int own_index, int league_size) {
  // The three medal places are shown together or not at all.
  if (own_index < kMiniTableRows) return 0;
  const int start = std::max(own_index - 1, kMiniTableRows);
  return std::min(start, league_size - kMiniTableRows);
}

std::string TimeLeftToday(const DateTime& now) {
  return fmt::format("{}h {}m", kLastHour - now.hour, kMinutesPerHour - now.minute);
}

}  // namespace glamlet
