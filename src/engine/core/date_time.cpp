/*
 * Converts between DateTime, seconds and text by way of std::tm. It uses gmtime_r and timegm,
 * which ignore the local time zone, so no daylight saving shift gets in.
 */
#include "engine/core/date_time.h"

#include <array>
#include <ctime>

namespace glamlet {
namespace {

constexpr int kTmFirstYear = 1900;

// std::tm counts months from 0 and years from 1900: March 2024 is month 2 of year 124.
DateTime FromTm(const std::tm& t) {
  return {t.tm_year + kTmFirstYear, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}

std::tm ToTm(const DateTime& time) {
  return {.tm_sec = time.second,
          .tm_min = time.minute,
          .tm_hour = time.hour,
          .tm_mday = time.day,
          .tm_mon = time.month - 1,
          .tm_year = time.year - kTmFirstYear};
}

}  // namespace

DateTime DateTime::FromSeconds(int64_t seconds) {
  const std::time_t time = seconds;
  std::tm fields{};
  gmtime_r(&time, &fields);
  return FromTm(fields);
}

int64_t DateTime::ToSeconds() const {
  std::tm fields = ToTm(*this);
  return timegm(&fields);
}

// The date must survive a trip through seconds: 31 February 2023 comes back as 3 March and is
// refused.
std::optional<DateTime> DateTime::Parse(const std::string& text, const char* format) {
  // Fields that the format does not mention keep the DateTime defaults.
  std::tm fields = ToTm({});
  const char* end = strptime(text.c_str(), format, &fields);
  if (!end || *end != '\0') return std::nullopt;
  const DateTime time = FromTm(fields);
  // strptime lets 31 February through.
  if (FromSeconds(time.ToSeconds()) != time) return std::nullopt;
  return time;
}

std::string DateTime::Format(const char* format) const {
  const std::tm fields = ToTm(*this);
  std::array<char, 64> text{};
  return {text.data(), std::strftime(text.data(), text.size(), format, &fields)};
}

}  // namespace glamlet
