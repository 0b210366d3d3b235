// The outside analytics SDK, which the game tells about advert impressions and their revenue.
#pragma once

#include <string>

#include "engine/core/json.h"

namespace glamlet {

class AnalyticsSdk {
 public:
  // Its standard event for an impression, and that event's parameters.
  static constexpr const char* kImpressionEvent = "advert_impression";
  static constexpr const char* kPlatform = "platform";
  static constexpr const char* kSource = "source";
  static constexpr const char* kFormat = "format";
  static constexpr const char* kUnitName = "unit_name";
  static constexpr const char* kCurrency = "currency";
  static constexpr const char* kValue = "value";

  virtual ~AnalyticsSdk() = default;

  // Events are dropped until collection has been switched on.
  virtual void SetCollectionEnabled(bool enabled) = 0;
  virtual void LogEvent(const std::string& name, const Json& parameters) = 0;
};

}  // namespace glamlet
