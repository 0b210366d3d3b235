/*
 * Counts a start of the game in three ways and stores what the next start will compare with. The
 * counters share one `now` but no preferences; on a first start each gives 1.
 */
#include "services/analytics/usage_days.h"

#include <algorithm>

#include "engine/core/log.h"
#include "services/analytics/sdk_local_data.h"
#include "services/analytics/time_utils.h"

namespace glamlet {
namespace {

using TimeValue = LocalValue<std::string>;

const TimeValue kRegisterTime{"RegisterTime"};
const TimeValue kLastOpenTime{"LastOpenTime"};
const TimeValue kLastHourTime{"LastHourTime"};
constexpr LocalValue<int> kUserActiveDay{"UserActiveDay", 1};
constexpr LocalValue<int> kUserHourDay{"UserHourDay", 1};

void Store(const TimeValue& value, const DateTime& time) {
  value.Set(TimeUtils::GetLocalTimeString(time));
}

DateTime ReadOrBegin(const TimeValue& value, const DateTime& now) {
  if (value.Get().empty()) Store(value, now);
  return TimeUtils::LocalTimeStringToDateTime(value.Get());
}

// Rounds up the days since midnight of the first day: with a first start at 09:00 on the 7th and
// this one at 00:10 on the 8th, 87000 seconds give 2. The floor of 1 covers a first start at
// midnight sharp.
int CountDaysOfLife(const DateTime& now) {
  const int64_t seconds = now - ReadOrBegin(kRegisterTime, now).Date();
  return std::max(1, static_cast<int>((seconds + kSecondsPerDay - 1) / kSecondsPerDay));
}

int CountActiveDays(const DateTime& now) {
  // Has to compare before the next line overwrites the stored time.
  if (ReadOrBegin(kLastOpenTime, now).Date() != now.Date()) kUserActiveDay.Add(1);
  Store(kLastOpenTime, now);
  return kUserActiveDay.Get();
}

int CountPeriods(const DateTime& now) {
  const DateTime anchor = ReadOrBegin(kLastHourTime, now);
  const int64_t whole_days = (now - anchor) / kSecondsPerDay;
  if (whole_days >= 1) {
    // The anchor moves by whole days and keeps its hour: from 09:00 on the 1st, a start at 10:00
    // on the 4th moves it to 09:00 on the 4th, yet adds one period.
    Store(kLastHourTime, anchor + whole_days * kSecondsPerDay);
    kUserHourDay.Add(1);
  }
  return kUserHourDay.Get();
}

}  // namespace

UsageDays UsageDays::CountStart(const DateTime& now) {
  const UsageDays days{CountDaysOfLife(now), CountActiveDays(now), CountPeriods(now)};
  Log::Info("注册时间：{}", kRegisterTime.Get());
  Log::Info("生命周期天数:{}", days.fixedDay);
  Log::Info("活跃周期天数:{}", days.activeDay);
  Log::Info("观察周期天数:{}", days.hourDay);
  return days;
}

}  // namespace glamlet
