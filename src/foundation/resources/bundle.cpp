/*
 * Opens a bundle file in one blocking step through BundleManager and then serves assets from it.
 * Load has to come before either asset call, and UnLoad before another Load.
 */
#include "foundation/resources/bundle.h"

#include "foundation/resources/bundle_manager.h"
#include "foundation/resources/errors.h"

namespace glamlet::ResourceFramework {

void Bundle::Load() {
  if (assetBundle) throw Error("Bundle.Load() assetBundle not null , Url:{}.", url());
  const BundleManager& manager = BundleManager::instance();
  assetBundle = manager.OpenFile(url(), manager.offset());
  // Reached only when the file has opened; if OpenFile throws, the bundle stays not done and
  // without a file.
  done_ = true;
}

AssetRequest Bundle::LoadAssetAsync(const std::string& name, const std::type_info& type) {
  return Opened("LoadAssetAsync", name).LoadAssetAsync(name, type);
}

std::shared_ptr<Asset> Bundle::LoadAsset(const std::string& name, const std::type_info& type) {
  return Opened("LoadAsset", name).LoadAsset(name, type);
}

// Guards both asset calls: an empty name is an ArgumentError, an unopened bundle a
// MissingObjectError.
AssetBundle& Bundle::Opened(std::string_view operation, const std::string& name) const {
  if (name.empty()) throw ArgumentError("Bundle.{}() name is null.", operation);
  if (!assetBundle) throw MissingObjectError("Bundle.{}() Bundle is null.", operation);
  return *assetBundle;
}

}  // namespace glamlet::ResourceFramework
