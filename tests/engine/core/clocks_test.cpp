/*
 * Checks game time against real time, the wall clock across midnight and time zones, and the
 * parsing of dates.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/core/wall_clock.h"

namespace glamlet {
namespace {

TEST(TimeTest, GameTimeFollowsTheScaleAndTheFocusButRealTimeDoesNot) {
  Time::SetScale(0.5f);
  // At half speed 0.05 s count as 0.025. The 60 s without focus add to real time alone.
  Time::Advance(0.05, true);
  Time::Advance(60, false);
  EXPECT_DOUBLE_EQ(Time::game(), 0.025);
  EXPECT_DOUBLE_EQ(Time::real(), 60.05);
}

TEST(WallClockTest, ASetClockRunsWithTheFramesInTheLocalZone) {
  // POSIX reverses the sign, so this zone is eight hours ahead of UTC; tzset makes the C library
  // read it.
  setenv("TZ", "XXX-8", 1);
  tzset();
  WallClock::Set({2026, 2, 28, 23, 59, 59});
  // Sixty frames add up to one second, enough to pass from 28 February to 1 March.
  for (int frame = 0; frame < 60; ++frame) Time::Advance(1.0 / 60, true);
  EXPECT_EQ(WallClock::Now().Format(), "2026-03-01T00:00:00");
  EXPECT_EQ(WallClock::UtcNow().Format(), "2026-02-28T16:00:00");
}

TEST(DateTimeTest, ParsesOnlyRealDates) {
  EXPECT_EQ(DateTime::Parse("2026-03-07T10:00:05"), (DateTime{2026, 3, 7, 10, 0, 5}));
  for (const char* text : {"", "2026-02-31T10:00:00", "2026-03-07", "2026-03-07T10:00:05x"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
}

}  // namespace
}  // namespace glamlet
