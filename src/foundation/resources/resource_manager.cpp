/*
 * Reads which bundle holds each asset and what the asset depends on, then hands out one shared,
 * counted resource for each url. A load enters the resource in the map, loads its dependencies and
 * then starts its own load; Update polls the background ones and completes their awaiters. An
 * Unload that takes the count to zero only queues the resource, and LateUpdate does the releasing.
 * Initialize comes before the first load, because it settles whether resources come from bundles
 * or from the editor.
 */
#include "foundation/resources/resource_manager.h"

#include "engine/assets/byte_stream.h"
#include "engine/assets/plain_assets.h"
#include "foundation/resources/editor_resource.h"
#include "foundation/resources/errors.h"
#include "foundation/resources/resource.h"
#include "foundation/resources/resource_async.h"

namespace glamlet::ResourceFramework {
namespace {

using Paths = std::vector<std::string>;

// A table is a count and that many records. All its numbers have 16 bits.
void ForEachRecord(AssetBundle& manifest, const std::string& table_name,
                   const std::function<void(ByteReader&)>& read_record) {
  const auto table = manifest.Load<BytesAsset>(table_name);
  if (!table) throw MissingObjectError("{} lacks {}", ResourceManager::MANIFEST_BUNDLE, table_name);
  ByteReader reader(table->bytes);
  for (int left = reader.Read<uint16_t>(); left > 0; --left) read_record(reader);
}

const std::string& ReadPath(ByteReader& reader, const Paths& paths_by_id) {
  const size_t id = reader.Read<uint16_t>();
  // Ids count from 0 in the order of the resource table: with three paths, 2 is the last valid id.
  if (id >= paths_by_id.size())
    throw Error("{} has no asset {}", ResourceManager::MANIFEST_BUNDLE, id);
  return paths_by_id[id];
}

template <class Value>
void AddOnce(std::unordered_map<std::string, Value>& map, const std::string& path, Value value) {
  if (map.emplace(path, std::move(value)).second) return;
  throw ArgumentError("{} lists '{}' twice", ResourceManager::MANIFEST_BUNDLE, path);
}

}  // namespace

ResourceManager& ResourceManager::instance() {
  static ResourceManager manager;
  return manager;
}

void ResourceManager::Initialize(const std::string& platform, FileCallback getFileCallback,
                                 bool editor, uint64_t offset) {
  m_Editor = editor;
  if (m_Editor) return;
  BundleManager& bundles = BundleManager::instance();
  bundles.Initialize(platform, std::move(getFileCallback), offset);
  ReadTables(*bundles.OpenFile(MANIFEST_BUNDLE, offset));
}

void ResourceManager::ReadTables(AssetBundle& manifest) {
  Paths paths;
  // The paths must be read first, since the other two tables name assets by their position in this
  // list.
  ForEachRecord(manifest, RESOURCE_ASSET_NAME,
                [&](ByteReader& record) { paths.push_back(record.ReadString()); });

  ResourceBunldeDic.clear();
  ForEachRecord(manifest, BUNDLE_ASSET_NAME, [&](ByteReader& record) {
    const std::string bundle = record.ReadString();
    for (int left = record.Read<uint16_t>(); left > 0; --left) {
      AddOnce(ResourceBunldeDic, ReadPath(record, paths), bundle);
    }
  });

  ResourceDependencyDic.clear();
  ForEachRecord(manifest, DEPENDENCY_ASSET_NAME, [&](ByteReader& record) {
    const int id_count = record.Read<uint16_t>();  // The asset's own id is one of them.
    const std::string& asset = ReadPath(record, paths);
    Paths needed;
    // A count of 3 followed by the ids 7, 2 and 5 makes assets 2 and 5 the dependencies of asset
    // 7.
    for (int i = 1; i < id_count; ++i) needed.push_back(ReadPath(record, paths));
    AddOnce(ResourceDependencyDic, asset, std::move(needed));
  });
}

ResourceAwaiter ResourceManager::LoadWithAwaiter(const std::string& url) {
  const AResourcePtr resource = LoadInternal(url, /*async=*/true);
  if (!resource->awaiter) {
    resource->awaiter.emplace();
    // Update completes awaiters only for resources in m_AsyncList, so one that is done already
    // gets its result here.
    if (resource->done()) resource->awaiter->SetResult(resource);
  }
  return *resource->awaiter;
}

void ResourceManager::Unload(const IResourcePtr& resource) {
  const auto counted = std::dynamic_pointer_cast<AResource>(resource);
  if (!counted) throw ArgumentError("ResourceManager.Unload() resource is null.");
  counted->ReduceReference();
  if (counted->reference() == 0) m_NeedUnloadList.push_back(counted);
}

void ResourceManager::Unload(const std::string& assetUrl) {
  if (assetUrl.empty()) throw ArgumentError("ResourceManager.Unload() assetUrl is null.");
  const auto found = m_ResourceDic.find(assetUrl);
  if (found == m_ResourceDic.end())
    throw Error("ResourceManager.Unload(),Unload [{}] failed.", assetUrl);
  Unload(found->second);
}

void ResourceManager::Update() {
  BundleManager::instance().Update();
  // A copy, because callbacks may load and unload.
  for (const auto& resource : std::vector(m_AsyncList.begin(), m_AsyncList.end())) {
    if (!resource->Update()) continue;
    m_AsyncList.remove(resource);
    if (resource->awaiter) resource->awaiter->SetResult(resource);
  }
}

void ResourceManager::LateUpdate() {
  while (!m_NeedUnloadList.empty()) {
    // This pointer keeps the resource alive while the map and the lists let go of it.
    const AResourcePtr resource = m_NeedUnloadList.front();
    m_NeedUnloadList.pop_front();
    m_ResourceDic.erase(resource->url());
    std::erase(m_AsyncList, resource);
    resource->UnLoad();
    // A dependency that loses its last holder here joins the queue, so the same loop unloads it
    // too.
    for (const AResourcePtr& dependency : resource->dependencies) Unload(dependency);
  }
  BundleManager::instance().LateUpdate();
}

AResourcePtr ResourceManager::LoadInternal(const std::string& url, bool async) {
  if (const auto known = m_ResourceDic.find(url); known != m_ResourceDic.end()) {
    // With no holders it may be queued for unloading; left there, LateUpdate would unload it in
    // spite of the new reference.
    if (known->second->reference() == 0) m_NeedUnloadList.remove(known->second);
    known->second->AddReference();
    return known->second;
  }

  // Entered in the map before the dependencies are loaded, so a chain that leads back to this url
  // finds the entry instead of recursing without end.
  const AResourcePtr resource = m_ResourceDic[url] = MakeResource(url, async);
  if (const auto needed = ResourceDependencyDic.find(url); needed != ResourceDependencyDic.end()) {
    for (const std::string& path : needed->second) {
      // Takes one reference on each dependency, which LateUpdate gives back. Loading the same url
      // again returns above and adds none.
      resource->dependencies.push_back(LoadInternal(path, async));
    }
  }
  resource->AddReference();
  resource->Load();
  return resource;
}

AResourcePtr ResourceManager::MakeResource(const std::string& url, bool async) {
  if (m_Editor) return std::make_shared<EditorResource>(url);
  // The resource joins the list before its dependencies are made, so Update polls it ahead of
  // those that this load adds.
  if (async) return m_AsyncList.emplace_back(std::make_shared<ResourceAsync>(url));
  return std::make_shared<Resource>(url);
}

}  // namespace glamlet::ResourceFramework
