/*
 * Keeps one object per bundle name and counts its holders. Loading a bundle first loads what the
 * manifest says it depends on, and each dependent holds one reference to each of its dependencies.
 * UnLoad only queues a bundle whose count reaches zero; LateUpdate closes it, so a load in between
 * can still rescue it. Initialize has to come first, as it supplies both the path callback and the
 * manifest.
 */
#include "foundation/resources/bundle_manager.h"

#include "foundation/resources/bundle.h"
#include "foundation/resources/bundle_async.h"
#include "foundation/resources/errors.h"

namespace glamlet::ResourceFramework {

BundleManager& BundleManager::instance() {
  static BundleManager manager;
  return manager;
}

void BundleManager::Initialize(const std::string& platform, FileCallback getFileCallback,
                               uint64_t offset) {
  // Must be stored before OpenFile below, which needs it to find the platform file.
  m_GetFileCallback = std::move(getFileCallback);
  offset_ = offset;
  platform_bundle_ = OpenFile(platform, 0);
  const auto assets = platform_bundle_->LoadAllAssets();
  if (assets.empty()) throw Error("BundleManager.Initialize() AssetBundleManifest load fail.");
  m_AssetBundleManifest = std::dynamic_pointer_cast<BundleManifest>(assets.front());
}

std::string BundleManager::GetFileUrl(const std::string& url) const {
  if (!m_GetFileCallback) throw Error("BundleManager.GetFileUrl() m_GetFileCallback is null.");
  return m_GetFileCallback(url);
}

AssetBundlePtr BundleManager::OpenFile(const std::string& url, uint64_t offset) const {
  const std::string file = GetFileUrl(url);
  try {
    return AssetBundle::Open(file, offset);
  } catch (const Error& error) {
    throw MissingObjectError("{}", error.what());
  }
}

void BundleManager::UnLoad(const ABundlePtr& bundle) {
  if (!bundle) throw ArgumentError("BundleManager.UnLoad() bundle is null.");
  bundle->ReduceReference();
  // A bundle is not queued twice: its count can reach zero again only after a load, and that takes
  // it off the queue.
  if (bundle->reference() == 0) m_NeedUnloadList.push_back(bundle);
}

void BundleManager::Update() {
  for (auto opening = m_AsyncList.begin(); opening != m_AsyncList.end();) {
    opening = (*opening)->Update() ? m_AsyncList.erase(opening) : std::next(opening);
  }
}

void BundleManager::LateUpdate() {
  // The queue can grow during the loop. If A alone holds B, closing A brings B to zero, and B is
  // closed in the same call.
  while (!m_NeedUnloadList.empty()) {
    const ABundlePtr bundle = m_NeedUnloadList.front();
    m_NeedUnloadList.pop_front();
    m_BundleDic.erase(bundle->url());
    std::erase(m_AsyncList, bundle);
    bundle->UnLoad();
    for (const ABundlePtr& dependency : bundle->dependencies) UnLoad(dependency);
  }
}

// For a known bundle `async` has no effect; the caller shares the object as it was first made.
ABundlePtr BundleManager::LoadInternal(const std::string& url, bool async) {
  if (const auto known = m_BundleDic.find(url); known != m_BundleDic.end()) {
    if (known->second->reference() == 0) Revive(known->second);
    known->second->AddReference();
    return known->second;
  }
  if (!m_AssetBundleManifest)
    throw MissingObjectError("There is no bundle manifest to find {} in", url);

  ABundlePtr bundle;
  if (async) {
    // Listed ahead of its dependencies: if A needs a new B, Update polls A first, so A is done one
    // Update after B at the earliest.
    bundle = m_AsyncList.emplace_back(std::make_shared<BundleAsync>(url));
  } else {
    bundle = std::make_shared<Bundle>(url);
  }
  // Entered before the dependencies load, so a circular dependency finds this entry instead of
  // recursing without end.
  m_BundleDic[url] = bundle;
  for (const std::string& dependency : m_AssetBundleManifest->DirectDependencies(url)) {
    bundle->dependencies.push_back(LoadInternal(dependency, async));
  }
  bundle->AddReference();
  bundle->Load();
  return bundle;
}

// The dependencies need no new load, because only LateUpdate gives them back and it has not
// reached this bundle.
void BundleManager::Revive(const ABundlePtr& bundle) {
  m_NeedUnloadList.remove(bundle);
  // One that was given up while it opened has closed itself, and must start again.
  const auto background = std::dynamic_pointer_cast<ABundleAsync>(bundle);
  if (!background || bundle->done() || std::ranges::count(m_AsyncList, background) > 0) return;
  m_AsyncList.push_back(background);
  background->Load();
}

}  // namespace glamlet::ResourceFramework
