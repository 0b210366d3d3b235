// An asset that is loaded in the background. Asking for it finishes the load at once.
#pragma once

#include <optional>

#include "foundation/resources/a_resource.h"

namespace glamlet::ResourceFramework {

class ResourceAsync : public AResourceAsync {
 public:
  using AResourceAsync::AResourceAsync;
  using AResourceAsync::GetAsset;

  std::shared_ptr<Asset> GetAsset() override;
  void Load() override;
  void UnLoad() override;
  void FreshAsyncAsset() override;
  // A load that fails is a fault, and ends with no asset so that nobody waits for ever.
  bool Update() override;

 private:
  void LoadAsset() override;
  void LoadAssetAsync() override;

  std::optional<AssetRequest> m_AssetBundleRequest;
};

}  // namespace glamlet::ResourceFramework
