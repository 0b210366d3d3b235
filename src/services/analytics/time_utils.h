// The time texts of the usage counters, and the time stamps that the game server expects.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/date_time.h"

namespace glamlet {

class TimeUtils {
 public:
  // These three count seconds from 1970-01-01 08:00:00, as the server does.
  static std::string GetUTCTime();
  static int64_t GetTimeStamp();
  static int64_t GetTimeStamp(const DateTime& dateTime);

  // A local time text reads "2026-03-07-09-05-30". Reading any other throws.
  static std::string GetLocalNowTimeString();
  static std::string GetLocalTimeString(const DateTime& dt);
  static std::string DateTimeToTimeString(const DateTime& dt) { return GetLocalTimeString(dt); }
  static DateTime LocalTimeStringToDateTime(const std::string& localTimeString);
  static DateTime LocalTimeStringToDateTimeYMD(const std::string& localTimeString);
  // In seconds.
  static int64_t GetTimeIntervalFromNow(const std::string& localTimeString);

  // Such as "2026-3-7".
  static std::string GetDateToday();
};

}  // namespace glamlet
