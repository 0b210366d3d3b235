// The device's calendar clock, which tests and scripts can set.
#pragma once

#include "engine/core/date_time.h"

namespace glamlet {

class WallClock {
 public:
  static DateTime Now();
  static DateTime UtcNow();
  // Seconds since 1970-01-01 00:00:00 UTC, with their fraction.
  static double UnixTime();

  // Sets the local time. From then on the clock runs with the frames' real time.
  static void Set(const DateTime& local);
};

}  // namespace glamlet
