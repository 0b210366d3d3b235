// A calendar date and time of day as a wall clock shows them, with no time zone attached.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

namespace glamlet {

inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 60 * kSecondsPerMinute;
inline constexpr int kSecondsPerDay = 24 * kSecondsPerHour;

struct DateTime {
  static constexpr const char* kIsoFormat = "%Y-%m-%dT%H:%M:%S";

  int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;

  // Both count from 1970-01-01 00:00:00 on the same clock.
  static DateTime FromSeconds(int64_t seconds);
  int64_t ToSeconds() const;

  // Both take a strftime format.
  static std::optional<DateTime> Parse(const std::string& text, const char* format = kIsoFormat);
  std::string Format(const char* format = kIsoFormat) const;

  // Midnight at the start of this day.
  DateTime Date() const { return {year, month, day}; }
  DateTime operator+(int64_t seconds) const { return FromSeconds(ToSeconds() + seconds); }
  int64_t operator-(const DateTime& earlier) const { return ToSeconds() - earlier.ToSeconds(); }
  auto operator<=>(const DateTime&) const = default;
};

}  // namespace glamlet
