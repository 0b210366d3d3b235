// How long this player has been with the game, in the three ways that every event reports.
#pragma once

#include "engine/core/date_time.h"

namespace glamlet {

struct UsageDays {
  // Counts a start at `now` in the preferences.
  static UsageDays CountStart(const DateTime& now);

  int fixedDay = 1;   // Calendar days since the first start.
  int activeDay = 1;  // Days on which the game was started.
  int hourDay = 1;    // Periods of 24 hours, at most one for each start.
};

}  // namespace glamlet
