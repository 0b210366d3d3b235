// The lower layer of the asset store: opens each bundle file once, after those that it depends on,
// and counts its holders. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <string>
#include <unordered_map>

#include "engine/assets/bundle_manifest.h"
#include "foundation/resources/a_bundle.h"

namespace glamlet::ResourceFramework {

// Turns a bundle's name into the path of its file.
using FileCallback = std::function<std::string(const std::string& url)>;

class BundleManager {
 public:
  static BundleManager& instance();

  // Reads the platform's manifest. Content bundles start `offset` bytes into their files.
  void Initialize(const std::string& platform, FileCallback getFileCallback, uint64_t offset);
  uint64_t offset() const { return offset_; }
  std::string GetFileUrl(const std::string& url) const;
  // Opens a bundle that is not counted. Throws a MissingObjectError that names the file.
  AssetBundlePtr OpenFile(const std::string& url, uint64_t offset) const;

  // Each takes one reference, which UnLoad gives back.
  ABundlePtr Load(const std::string& url) { return LoadInternal(url, false); }
  ABundlePtr LoadAsync(const std::string& url) { return LoadInternal(url, true); }
  void UnLoad(const ABundlePtr& bundle);

  // Advances the background openings.
  void Update();
  // Closes the bundles that nobody holds.
  void LateUpdate();

 private:
  ABundlePtr LoadInternal(const std::string& url, bool async);
  void Revive(const ABundlePtr& bundle);

  uint64_t offset_ = 0;
  FileCallback m_GetFileCallback;
  AssetBundlePtr platform_bundle_;
  std::shared_ptr<BundleManifest> m_AssetBundleManifest;
  std::unordered_map<std::string, ABundlePtr> m_BundleDic;
  std::list<std::shared_ptr<ABundleAsync>> m_AsyncList;
  std::list<ABundlePtr> m_NeedUnloadList;
};

}  // namespace glamlet::ResourceFramework
