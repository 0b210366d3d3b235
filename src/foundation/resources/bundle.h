// A bundle that is opened at once.
#pragma once

#include "foundation/resources/a_bundle.h"

namespace glamlet::ResourceFramework {

// The blocking kind of bundle, which BundleManager makes for Load: it is done as soon as its own
// Load returns, so it needs no Update.
class Bundle : public ABundle {
 public:
  using ABundle::ABundle;

  void Load() override;
  AssetRequest LoadAssetAsync(const std::string& name, const std::type_info& type) override;
  std::shared_ptr<Asset> LoadAsset(const std::string& name, const std::type_info& type) override;

 private:
  AssetBundle& Opened(std::string_view operation, const std::string& name) const;
};

}  // namespace glamlet::ResourceFramework
