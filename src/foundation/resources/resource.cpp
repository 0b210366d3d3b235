/*
 * Loads an asset in one call: the bundle first, because LoadAsset reads from it, then the asset,
 * with Finish last.
 */
#include "foundation/resources/resource.h"

#include "foundation/resources/bundle_manager.h"

namespace glamlet::ResourceFramework {

void Resource::Load() {
  bundle = BundleManager::instance().Load(BundleUrl("Resource"));
  LoadAsset();
}

void Resource::LoadAsset() {
  ABundle& source = RequireBundle("Resource.LoadAsset");
  FreshAsyncAsset();
  asset_ = source.LoadAsset(url(), typeid(Asset));
  Finish();
}

}  // namespace glamlet::ResourceFramework
