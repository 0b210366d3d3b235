/*
 * Keeps small values in the preferences, giving a fallback for a key not yet written. A write runs
 * the value's hook, if it has one, which is how changed advert counts are broadcast.
 */
#include "services/analytics/sdk_local_data.h"

#include "engine/core/wall_clock.h"
#include "engine/storage/preferences.h"
#include "foundation/framework/event_center.h"
#include "services/sdk/sdk_events.h"

namespace glamlet {
namespace {

template <class T>
using Stored = std::conditional_t<std::same_as<T, bool>, int, T>;

}  // namespace

template <class T>
T LocalValue<T>::Get() const {
  return Preferences::Get<Stored<T>>(key, fallback);
}

template <class T>
void LocalValue<T>::Set(const T& value) const {
  Preferences::Set<Stored<T>>(key, value);
  if (after_writing) after_writing();
}

// The member bodies are in this file, so a further type needs a line here to link.
template struct LocalValue<int>;
template struct LocalValue<bool>;
template struct LocalValue<std::string>;

void SDKLocalData::AnnounceAdCount() { LumoSDK::EventCenter::Broadcast(AdsEvent::广告次数变化); }

bool SDKLocalData::IsTodayFirstLaunch() {
  constexpr const char* kKey = "lastDay";
  const DateTime now = WallClock::Now();
  // With no date stored, yesterday stands in, so the very first ask is true.
  const DateTime last = Preferences::Get(kKey, now + -kSecondsPerDay);
  const bool is_first = last.year < now.year || last.month < now.month || last.day < now.day;
  if (is_first) Preferences::Set(kKey, now);
  return is_first;
}

}  // namespace glamlet
