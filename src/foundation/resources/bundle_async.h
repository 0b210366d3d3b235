// A bundle that is opened in the background. Asking it for an asset finishes the opening at once.
#pragma once

#include <optional>

#include "foundation/resources/a_bundle.h"

namespace glamlet::ResourceFramework {

class BundleAsync : public ABundleAsync {
 public:
  using ABundleAsync::ABundleAsync;

  void Load() override;
  void UnLoad() override;
  AssetRequest LoadAssetAsync(const std::string& name, const std::type_info& type) override;
  std::shared_ptr<Asset> LoadAsset(const std::string& name, const std::type_info& type) override;
  bool Update() override;

 private:
  AssetBundle& Opened(std::string_view operation, const std::string& name);

  std::optional<BundleRequest> m_AssetBundleCreateRequest;
};

}  // namespace glamlet::ResourceFramework
