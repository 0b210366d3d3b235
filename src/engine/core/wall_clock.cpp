#include "engine/core/wall_clock.h"

#include <chrono>
#include <ctime>

#include "engine/core/time.h"

namespace glamlet {
namespace {

// Once the clock is set: the Unix time at real time zero.
std::optional<double> set_clock_origin;

// How far local time is ahead of UTC at the given moment, in seconds.
int64_t ZoneOffset(std::time_t unix_time) {
  std::tm fields{};
  localtime_r(&unix_time, &fields);
  return fields.tm_gmtoff;
}

}  // namespace

DateTime WallClock::Now() {
  const DateTime utc = UtcNow();
  return utc + ZoneOffset(utc.ToSeconds());
}

DateTime WallClock::UtcNow() { return DateTime::FromSeconds(static_cast<int64_t>(UnixTime())); }

double WallClock::UnixTime() {
  if (set_clock_origin) return *set_clock_origin + Time::real() + Time::kTolerance;
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void WallClock::Set(const DateTime& local) {
  // The offset depends on the moment, so a first guess at the moment finds the right offset.
  const int64_t guess = local.ToSeconds() - ZoneOffset(local.ToSeconds());
  set_clock_origin = static_cast<double>(local.ToSeconds() - ZoneOffset(guess)) - Time::real();
}

}  // namespace glamlet
