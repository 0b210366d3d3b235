// The SDK that finds out which campaign brought a player, and what that player is worth.
#pragma once

#include <functional>
#include <string>

#include "engine/core/json.h"

namespace glamlet {

class AttributionSdk {
 public:
  // Called on the main thread. Any may be left empty.
  struct ConversionListener {
    using Callback = std::function<void(const std::string& data)>;
    Callback conversion_data, conversion_data_failed, app_open, app_open_failed;
  };

  struct AdRevenue {
    std::string network;
    std::string mediation;
    double revenue = 0;
    std::string currency;
  };

  virtual ~AttributionSdk() = default;

  virtual std::string name() const = 0;
  virtual std::string default_host() const = 0;
  virtual std::string InstallId() = 0;

  virtual void SetDebugLogging(bool enabled) = 0;
  virtual void SetHost(const std::string& prefix, const std::string& host) = 0;
  virtual void Init(const std::string& developer_key, const std::string& app_id,
                    ConversionListener listener) = 0;
  virtual void SetCustomerUserId(const std::string& id) = 0;
  virtual void Start() = 0;
  virtual void StartAdRevenue() = 0;

  virtual void SendEvent(const std::string& name, const Json& values) = 0;
  virtual void LogAdRevenue(const AdRevenue& revenue, const Json& extra_parameters) = 0;
  virtual void LogCallback(const std::string& method, const std::string& data) = 0;
};

}  // namespace glamlet
