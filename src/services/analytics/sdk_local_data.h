// The small counters of the services layer. They live in the preferences, not in the save file:
//
//   SDKLocalData::RewardAdShowedCount.Add(1);
#pragma once

#include <concepts>
#include <string>

namespace glamlet {

// One preference. `T` is int, bool (stored as 1 or 0) or std::string.
template <class T>
struct LocalValue {
  T Get() const;
  void Set(const T& value) const;
  void Add(int amount) const requires std::same_as<T, int> { Set(Get() + amount); }

  const char* key;
  T fallback{};
  void (*after_writing)() = nullptr;
};

class SDKLocalData {
  static void AnnounceAdCount();

 public:
  // Seconds in front: since the last heartbeat, and since the install.
  static constexpr LocalValue<int> OnLineTime{"OnLineTime"};
  static constexpr LocalValue<int> TotalOnLineTime{"TotalOnLineTime"};

  static constexpr LocalValue<bool> IsNewUser{"IsNewUser", true};
  static constexpr LocalValue<int> CurrentVersionLaunchCount{"CurrentVersionLaunchCount", 1};
  static inline const LocalValue<std::string> FirstInstallVersion{"FirstInstallVersion"};
  static constexpr LocalValue<bool> IsPraised{"IsPraised"};

  // Writing either broadcasts the AdsEvent.
  static constexpr LocalValue<int> RewardAdShowedCount{"RewardAdShowedCount", 0, &AnnounceAdCount};
  static constexpr LocalValue<int> IntsertAdShowedCount{"IntsertAdShowedCount", 0,
                                                        &AnnounceAdCount};

  // True only for the first to ask on each day.
  static bool IsTodayFirstLaunch();
};

}  // namespace glamlet
