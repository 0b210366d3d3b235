/*
 * Opens a bundle file in the background: Load starts a request, and BundleManager polls Update
 * until it says true. An asset call before then takes the request's result at once, while done()
 * stays false until Update has run.
 */
#include "foundation/resources/bundle_async.h"

#include "foundation/resources/bundle_manager.h"
#include "foundation/resources/errors.h"

namespace glamlet::ResourceFramework {

void BundleAsync::Load() {
  if (m_AssetBundleCreateRequest) {
    throw Error("{0}.{1}() {2} not null, {3}.", "BundleAsync", "Load", "m_AssetBundleCreateRequest",
                TypeName(typeid(*this)));
  }
  const BundleManager& manager = BundleManager::instance();
  m_AssetBundleCreateRequest = AssetBundle::OpenAsync(manager.GetFileUrl(url()), manager.offset());
}

void BundleAsync::UnLoad() {
  // Without this the next Load would throw, since it takes a remaining request for a load in
  // progress.
  m_AssetBundleCreateRequest.reset();
  ABundleAsync::UnLoad();
}

AssetRequest BundleAsync::LoadAssetAsync(const std::string& name, const std::type_info& type) {
  return Opened("LoadAssetAsync", name).LoadAssetAsync(name, type);
}

std::shared_ptr<Asset> BundleAsync::LoadAsset(const std::string& name, const std::type_info& type) {
  return Opened("LoadAsset", name).LoadAsset(name, type);
}

// True tells the manager to stop polling. Both the dependencies and the bundle's own request must
// be over first.
bool BundleAsync::Update() {
  if (done_ || !m_AssetBundleCreateRequest) return true;
  if (!DependenciesDone() || !m_AssetBundleCreateRequest->done()) return false;
  // First, so that a file that cannot be opened throws only once.
  done_ = true;
  assetBundle = m_AssetBundleCreateRequest->Result();
  // The last holder may have left while the file was opening. The bundle then closes itself and is
  // not done again, which is the state that BundleManager's Revive looks for.
  if (reference_ == 0) UnLoad();
  return true;
}

AssetBundle& BundleAsync::Opened(std::string_view operation, const std::string& name) {
  if (name.empty()) throw ArgumentError("BundleAsync.{}() name is null.", operation);
  if (!m_AssetBundleCreateRequest) {
    throw MissingObjectError("BundleAsync.{}() m_AssetBundleCreateRequest is null.", operation);
  }
  if (!assetBundle) assetBundle = m_AssetBundleCreateRequest->Result();
  return *assetBundle;
}

}  // namespace glamlet::ResourceFramework
