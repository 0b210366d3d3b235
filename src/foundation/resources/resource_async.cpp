/*
 * Starts the bundle load in Load and leaves the rest to Update, which polls until the dependencies
 * and the bundle are done, then requests the asset and collects it. GetAsset cuts this short
 * through FreshAsyncAsset, which calls LoadAsset at once if the load is not done.
 */
#include "foundation/resources/resource_async.h"

#include "engine/core/faults.h"
#include "foundation/resources/bundle_manager.h"

namespace glamlet::ResourceFramework {

std::shared_ptr<Asset> ResourceAsync::GetAsset() {
  FreshAsyncAsset();
  return asset_;
}

void ResourceAsync::Load() {
  bundle = BundleManager::instance().LoadAsync(BundleUrl("ResourceAsync"));
}

void ResourceAsync::UnLoad() {
  m_AssetBundleRequest.reset();
  AResourceAsync::UnLoad();
}

void ResourceAsync::FreshAsyncAsset() {
  AResourceAsync::FreshAsyncAsset();
  if (!done_) LoadAsset();
}

bool ResourceAsync::Update() {
  if (done_) return true;
  if (!DependenciesDone() || (bundle && !bundle->done())) return false;
  try {
    if (!m_AssetBundleRequest) LoadAssetAsync();
    // Checked in the same call that made the request, so one that is done at once costs no further
    // Update.
    if (m_AssetBundleRequest->done()) LoadAsset();
  } catch (const std::exception& error) {
    Faults::Report(error.what());
    Finish();
  }
  return done_;
}

void ResourceAsync::LoadAsset() {
  ABundle& source = RequireBundle("ResourceAsync.LoadAsset");
  // Without a request, as when GetAsset comes before Update has made one, the asset is read
  // straight from the bundle.
  asset_ = m_AssetBundleRequest ? m_AssetBundleRequest->Result()
                                : source.LoadAsset(url(), typeid(Asset));
  m_AssetBundleRequest.reset();  // It holds a copy of the asset's bytes.
  Finish();
}

void ResourceAsync::LoadAssetAsync() {
  m_AssetBundleRequest =
      RequireBundle("ResourceAsync.LoadAssetAsync").LoadAssetAsync(url(), typeid(Asset));
}

}  // namespace glamlet::ResourceFramework
