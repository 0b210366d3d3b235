/*
 * Turns a path into an asset for the rest of the game, on top of ResourceManager. Each load passes
 * through CanLoad, which sets the store up on first use and turns away unlisted paths. After that
 * LoadFor answers at once, while LoadInBackground leaves a routine to call back later.
 */
#include "foundation/resources/loader.h"

#include "engine/assets/shipped_files.h"
#include "engine/core/faults.h"
#include "engine/scene/routines.h"
#include "foundation/resources/resource_manager.h"

namespace glamlet {
namespace {

using ResourceFramework::IResourcePtr;
using ResourceFramework::ResourceManager;

// What every content bundle's file has in front of the bundle.
constexpr uint64_t kLeadingBytes = 8;

// The path is taken by value because the routine outlives the call that starts it; a reference
// could dangle after the wait.
Routine AwaitAsset(std::string path, const std::type_info& type,
                   std::function<void(std::shared_ptr<Asset>)> action) {
  const IResourcePtr resource = co_await ResourceManager::instance().LoadWithAwaiter(path);
  action(resource->GetAssetFor(type));
}

}  // namespace

Ref<Object> Loader::Instantiate(const std::string& assetName, Object& parent) {
  const TemplatePtr model = LoadAsset<Template>(assetName);
  return model ? model->Instantiate(parent) : nullptr;
}

bool Loader::LoadInBackground(const std::string& path, const std::type_info& type,
                              const Owner* owner,
                              std::function<void(std::shared_ptr<Asset>)> action) {
  if (!CanLoad(path)) return false;
  // The owner is dereferenced, so it must not be null.
  Routines::Start(*owner, AwaitAsset(path, type, std::move(action)));
  return true;
}

void Loader::OnInit() {
  // Set before the work, so if Initialize throws, later loads do not repeat it.
  initChannel = true;
  ResourceManager::instance().Initialize(Platform, &GetFileUrl, editor_mode_, kLeadingBytes);
}

std::string Loader::GetFileUrl(const std::string& assetUrl) {
  // For "ui/shop" this gives the shipped folder followed by /AssetBundle/Android/ui/shop.
  return fmt::format("{}/AssetBundle/{}/{}", ShippedFiles::Folder().string(), Platform, assetUrl);
}

std::shared_ptr<Asset> Loader::LoadFor(std::string path, const std::type_info& type) {
  // Comes before CanLoad, because the bundles list templates with their extension.
  if (type == typeid(Template)) path += Template::kExtension;
  if (!CanLoad(path)) return nullptr;
  ResourceManager& store = ResourceManager::instance();
  const IResourcePtr resource = store.Load(path, /*async=*/false);
  // It waits in the unload queue, asset and all, until the next load of this path revives it.
  if (!editor_mode_) store.Unload(path);
  return resource->GetAssetFor(type);
}

bool Loader::CanLoad(const std::string& path) {
  if (!initChannel) OnInit();
  // Editor mode accepts every path, since no bundle list is consulted there.
  return editor_mode_ || ResourceManager::instance().ResourceBunldeDic.contains(path);
}

void Loader::ReportMissing(const std::string& path, const std::type_info& type) {
  // Silent in editor mode, where every asset is null and each load would otherwise report a fault.
  if (!editor_mode_)
    Faults::Report(fmt::format("The bundles have no {} '{}'", TypeName(type), path));
}

}  // namespace glamlet
