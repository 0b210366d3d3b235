#include "engine/assets/asset_bundle.h"

#include "engine/core/error.h"
#include "engine/core/type_name.h"
#include "engine/render/sprite.h"

namespace glamlet {
namespace {

std::vector<std::weak_ptr<AssetBundle>> open_bundles;

}  // namespace

AssetBundlePtr AssetBundle::Open(const std::filesystem::path& file, uint64_t offset) {
  return Join(std::make_shared<const BundleFile>(file, offset));
}

BundleRequest AssetBundle::OpenAsync(const std::filesystem::path& file, uint64_t offset) {
  return {[file, offset] { return std::make_shared<const BundleFile>(file, offset); }, &Join};
}

AssetBundlePtr AssetBundle::Join(std::shared_ptr<const BundleFile> file) {
  std::erase_if(open_bundles, [](const auto& bundle) { return bundle.expired(); });
  auto bundle = std::make_shared<AssetBundle>(std::move(file));
  open_bundles.push_back(bundle);
  return bundle;
}

std::shared_ptr<Asset> AssetBundle::LoadAsset(const std::string& name, const std::type_info& type) {
  const BundleFile::Entry* entry = FindEntry(name, type);
  return entry ? Share(name, type, [&] { return file_->Read(entry->bytes); }) : nullptr;
}

AssetRequest AssetBundle::LoadAssetAsync(const std::string& name, const std::type_info& type) {
  const BundleFile::Entry* entry = FindEntry(name, type);
  return {[file = file_, entry] { return entry ? file->Read(entry->bytes) : std::string(); },
          [self = shared_from_this(), found = entry != nullptr, name,
           &type](const std::string& bytes) -> std::shared_ptr<Asset> {
            return found ? self->Share(name, type, [&] { return bytes; }) : nullptr;
          }};
}

std::vector<std::shared_ptr<Asset>> AssetBundle::LoadAllAssets() {
  std::vector<std::shared_ptr<Asset>> assets;
  for (const auto& [name, entry] : File().index()) assets.push_back(LoadAsset(name));
  return assets;
}

void AssetBundle::Unload() {
  file_.reset();
  in_use_.clear();
}

const BundleFile& AssetBundle::File() const {
  if (!file_) throw Error("The bundle has been unloaded");
  return *file_;
}

const BundleFile::Entry* AssetBundle::FindEntry(const std::string& name,
                                                const std::type_info& type) const {
  const auto found = File().index().find(name);
  if (found == File().index().end() || !LoadsAs(found->second.kind, type)) return nullptr;
  return &found->second;
}

std::shared_ptr<Asset> AssetBundle::Share(const std::string& name, const std::type_info& type,
                                          const std::function<std::string()>& read) {
  std::shared_ptr<Asset> asset = in_use_[name].lock();
  if (!asset) in_use_[name] = asset = Decode(name, read());

  const auto* sprite = dynamic_cast<const Sprite*>(asset.get());
  if (!sprite) return asset;
  sprite->texture->SetPath(name);
  // Holding the texture holds its sprite, so the two forms of a picture always share their pixels.
  return type == typeid(Sprite) ? asset : std::shared_ptr<Asset>(asset, sprite->texture.get());
}

std::shared_ptr<Asset> AssetBundle::Decode(const std::string& name, std::string bytes) {
  const BundleFile::Entry& entry = File().index().at(name);
  StoredAsset stored{std::move(bytes)};
  for (const BundleFile::Extent& annex : entry.annexes) {
    stored.annexes.push_back([file = file_, annex] { return file->Read(annex); });
  }
  try {
    std::shared_ptr<Asset> asset = DecodeAsset(entry.kind, std::move(stored), *this);
    asset->SetPath(name);
    return asset;
  } catch (const std::exception& error) {
    throw Error("Cannot load '{}' from {}: {}", name, file_->path().string(), error.what());
  }
}

std::shared_ptr<Asset> AssetBundle::FollowAs(const std::string& path, const std::type_info& type) {
  if (auto asset = LoadAsset(path, type)) return asset;
  for (const auto& handle : open_bundles) {
    const AssetBundlePtr other = handle.lock();
    if (!other || !other->file_) continue;
    if (auto asset = other->LoadAsset(path, type)) return asset;
  }
  throw Error("no open bundle holds the {} '{}'", TypeName(type), path);
}

}  // namespace glamlet
