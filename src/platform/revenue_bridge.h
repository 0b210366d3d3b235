// Passes each advert impression on to the ad network account.
#pragma once

#include <string>

#include "engine/core/json.h"

namespace glamlet {

class RevenueBridge {
 public:
  virtual ~RevenueBridge() = default;

  // May be called more than once.
  virtual void Start(const std::string& app_id, const std::string& app_key) = 0;
  virtual void Track(const std::string& attribution_platform, const std::string& install_id,
                     const Json& impression) = 0;
};

}  // namespace glamlet
