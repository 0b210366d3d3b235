// The event-bus keys of the services layer.
#pragma once

namespace glamlet {

// Broadcast with an SDKInitSuccessType.
enum class SDKInitType { InitSuccess = 0 };

enum class SDKInitSuccessType {
  AfInitSuccess = 0,  // Attribution data has arrived.
  RewardInitSuccess = 2,
  InsertInitSuccess = 3,
  BannerInitSuccess = 4,
};

// Broadcast when a counter of shown adverts has been written.
enum class AdsEvent { 广告次数变化 = 0 };

}  // namespace glamlet
