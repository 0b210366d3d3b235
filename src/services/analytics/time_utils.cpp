/*
 * Turns times into texts and second counts, and back. What GetLocalTimeString writes,
 * LocalTimeStringToDateTime can read, and the date-only and interval readers build on that.
 */
#include "services/analytics/time_utils.h"

#include <cmath>

#include "engine/core/error.h"
#include "engine/core/wall_clock.h"

namespace glamlet {
namespace {

constexpr DateTime kServerEpoch{1970, 1, 1, 8};
constexpr const char* kLocalFormat = "%Y-%m-%d-%H-%M-%S";

}  // namespace

std::string TimeUtils::GetUTCTime() {
  return std::to_string(std::llrint(WallClock::UnixTime()) - kServerEpoch.ToSeconds());
}

int64_t TimeUtils::GetTimeStamp() { return GetTimeStamp(WallClock::Now()); }

int64_t TimeUtils::GetTimeStamp(const DateTime& dateTime) { return dateTime - kServerEpoch; }

std::string TimeUtils::GetLocalNowTimeString() { return GetLocalTimeString(WallClock::Now()); }

std::string TimeUtils::GetLocalTimeString(const DateTime& dt) { return dt.Format(kLocalFormat); }

DateTime TimeUtils::LocalTimeStringToDateTime(const std::string& localTimeString) {
  const auto time = DateTime::Parse(localTimeString, kLocalFormat);
  if (!time) throw Error("'{}' is not a time", localTimeString);
  return *time;
}

// The text must still have its time part, which is then dropped: "2026-03-07-09-05-30" gives
// midnight of 7 March.
DateTime TimeUtils::LocalTimeStringToDateTimeYMD(const std::string& localTimeString) {
  return LocalTimeStringToDateTime(localTimeString).Date();
}

// Positive for a time in the past, negative for one to come.
int64_t TimeUtils::GetTimeIntervalFromNow(const std::string& localTimeString) {
  return WallClock::Now() - LocalTimeStringToDateTime(localTimeString);
}

// The parts are not padded with zeros, so LocalTimeStringToDateTime cannot read this text back.
std::string TimeUtils::GetDateToday() {
  const DateTime now = WallClock::Now();
  return fmt::format("{}-{}-{}", now.year, now.month, now.day);
}

}  // namespace glamlet
