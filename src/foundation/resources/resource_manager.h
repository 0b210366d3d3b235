// The asset store: finds the bundle that holds a path, loads the asset once, after those that it
// depends on, and counts its holders. Game code uses Loader. Main thread only.
#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/resources/a_resource.h"
#include "foundation/resources/bundle_manager.h"

namespace glamlet::ResourceFramework {

class ResourceManager {
 public:
  static constexpr char MANIFEST_BUNDLE[] = "manifest.ab";
  static constexpr char RESOURCE_ASSET_NAME[] = "Assets/Temp/Resource.bytes";
  static constexpr char BUNDLE_ASSET_NAME[] = "Assets/Temp/Bundle.bytes";
  static constexpr char DEPENDENCY_ASSET_NAME[] = "Assets/Temp/Dependency.bytes";

  static ResourceManager& instance();

  // Reads the manifests, unless in `editor` mode.
  void Initialize(const std::string& platform, FileCallback getFileCallback, bool editor,
                  uint64_t offset);

  // Each takes one reference, which Unload gives back. The first load of a path decides whether it
  // is loaded in the background.
  IResourcePtr Load(const std::string& url, bool async) { return LoadInternal(url, async); }
  ResourceAwaiter LoadWithAwaiter(const std::string& url);
  // `callback` takes the IResourcePtr, and runs at once if that is loaded already.
  template <class T, class Callback>
  void LoadWithCallback(const std::string& url, bool async, T* owner, Callback callback) {
    const AResourcePtr resource = LoadInternal(url, async);
    if (resource->done()) return Bind(owner, std::move(callback))(resource);
    resource->finishedCallback.Connect(owner, std::move(callback));
  }
  void Unload(const IResourcePtr& resource);
  void Unload(const std::string& assetUrl);

  // Advances the background loads.
  void Update();
  // Unloads the resources, and then the bundles, that nobody holds. The game never calls it, so
  // that an asset that was needed once is at hand the next time.
  void LateUpdate();

  // By asset path: the name of its bundle, and the paths of the assets that it depends on.
  std::unordered_map<std::string, std::string> ResourceBunldeDic;
  std::unordered_map<std::string, std::vector<std::string>> ResourceDependencyDic;

 private:
  void ReadTables(AssetBundle& manifest);
  AResourcePtr LoadInternal(const std::string& url, bool async);
  AResourcePtr MakeResource(const std::string& url, bool async);

  std::unordered_map<std::string, AResourcePtr> m_ResourceDic;
  std::list<std::shared_ptr<AResourceAsync>> m_AsyncList;
  std::list<AResourcePtr> m_NeedUnloadList;
  bool m_Editor = false;
};

}  // namespace glamlet::ResourceFramework
