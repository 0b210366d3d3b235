/*
 * Looks assets up in a bundle's index, decodes them and hands out the same object while anyone
 * holds it. Direct and asynchronous loads meet in Share, which decodes only what is not in use.
 * Templates take a shortcut: their parsing starts when the bundle is made, and Decode picks up the
 * result if it is ready. Bundles that were opened through Open or OpenAsync also stand in a common
 * list, which lets an asset in one bundle name an asset in another.
 */
#include "engine/assets/asset_bundle.h"

#include <chrono>

#include <nlohmann/json.hpp>

#include "engine/core/error.h"
#include "engine/core/threads.h"
#include "engine/core/type_name.h"
#include "engine/render/sprite.h"

namespace glamlet {
namespace {

// Weak, so that being listed keeps no bundle open. Expired entries stay until the next Join clears
// them out.
std::vector<std::weak_ptr<AssetBundle>> open_bundles;

// Any failure is left for the main thread to find again, where it is reported.
std::shared_ptr<const Json> ParseQuietly(const BundleFile& file, const BundleFile::Extent& extent) {
  try {
    return std::make_shared<const Json>(Json::parse(file.Read(extent)));
  } catch (const std::exception&) {
    return nullptr;
  }
}

// Freeing a large description took a good part of the frame that built its template.
void FreeInBackground(std::shared_ptr<const Json> description) {
  if (!description) return;
  Background::Run([description = std::move(description)]() mutable { description.reset(); });
}

}  // namespace

AssetBundlePtr AssetBundle::Open(const std::filesystem::path& file, uint64_t offset) {
  return Join(std::make_shared<const BundleFile>(file, offset));
}

BundleRequest AssetBundle::OpenAsync(const std::filesystem::path& file, uint64_t offset) {
  // The file is read in the first function, which touches nothing shared. Join changes the common
  // list, so it is left for the second.
  return {[file, offset] { return std::make_shared<const BundleFile>(file, offset); }, &Join};
}

AssetBundlePtr AssetBundle::Join(std::shared_ptr<const BundleFile> file) {
  std::erase_if(open_bundles, [](const auto& bundle) { return bundle.expired(); });
  auto bundle = std::make_shared<AssetBundle>(std::move(file));
  open_bundles.push_back(bundle);
  return bundle;
}

AssetBundle::AssetBundle(std::shared_ptr<const BundleFile> file) : file_(std::move(file)) {
  ParseTemplatesAhead();
}

std::shared_ptr<Asset> AssetBundle::LoadAsset(const std::string& name, const std::type_info& type) {
  const BundleFile::Entry* entry = FindEntry(name, type);
  // The bytes are read only if Share needs them: not when the asset is in use, nor when its parsed
  // description is ready.
  return entry ? Share(name, type, [&] { return file_->Read(entry->bytes); }) : nullptr;
}

AssetRequest AssetBundle::LoadAssetAsync(const std::string& name, const std::type_info& type) {
  const BundleFile::Entry* entry = FindEntry(name, type);
  // The captured file keeps the entry valid, because the index belongs to it. The bundle stays
  // alive too, but if it is unloaded before the request finishes, an asset that was found makes
  // the second function throw. The bytes are read in any case and go unused if the asset has come
  // into use meanwhile.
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
  // Only the bundle's own hold ends here. Annexes and a parse still under way have theirs, so they
  // can go on reading.
  file_.reset();
  in_use_.clear();
  parsed_ahead_.clear();
}

void AssetBundle::ParseTemplatesAhead() {
  using Parsed = std::promise<std::shared_ptr<const Json>>;
  // Shared with the job, which captures the file and this list but not the bundle, so the bundle
  // may go away while the parsing runs.
  auto parses = std::make_shared<std::vector<std::pair<BundleFile::Extent, Parsed>>>();
  for (const auto& [name, entry] : File().index()) {
    if (entry.kind != AssetKind::kTemplate) continue;
    Parsed& parsed = parses->emplace_back(entry.bytes, Parsed()).second;
    // The future is tied to the promise's state and not to its place, so it survives the vector
    // growing and moving its elements.
    parsed_ahead_.emplace(name, parsed.get_future().share());
  }
  if (parses->empty()) return;
  Background::Run([file = file_, parses] {
    ForEachInParallel(parses->size(), [&](size_t index) {
      auto& [extent, parsed] = (*parses)[index];
      // A failed parse comes back as null instead of throwing, so its promise is still kept.
      parsed.set_value(ParseQuietly(*file, extent));
    });
  });
}

std::shared_ptr<const Json> AssetBundle::TakeParsed(const std::string& name) {
  const auto found = parsed_ahead_.find(name);
  if (found == parsed_ahead_.end()) return nullptr;
  // Taken out for good: if the template is freed and loaded again later, it is read from the file.
  const Parsing parsing = std::move(found->second);
  parsed_ahead_.erase(found);
  // One that is still being parsed is parsed here too, rather than waited for.
  const bool ready = parsing.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  return ready ? parsing.get() : nullptr;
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
  // A name never loaded and an asset already freed both give null here, and both lead to decoding.
  std::shared_ptr<Asset> asset = in_use_[name].lock();
  if (!asset) in_use_[name] = asset = Decode(name, read);

  // A picture is kept as a Sprite. Whoever asks for another type gets a pointer to the texture
  // that counts as a holder of the sprite, so the weak handle stays good and the next load finds
  // the same picture.
  const auto* sprite = dynamic_cast<const Sprite*>(asset.get());
  if (!sprite) return asset;
  sprite->texture->SetPath(name);
  // Holding the texture holds its sprite, so the two forms of a picture always share their pixels.
  return type == typeid(Sprite) ? asset : std::shared_ptr<Asset>(asset, sprite->texture.get());
}

std::shared_ptr<Asset> AssetBundle::Decode(const std::string& name,
                                           const std::function<std::string()>& read) {
  const BundleFile::Entry& entry = File().index().at(name);
  StoredAsset stored{.parsed = TakeParsed(name)};
  if (!stored.parsed) stored.bytes = read();
  for (const BundleFile::Extent& annex : entry.annexes) {
    // Nothing is read yet. Each function holds the file, so a picture can fetch its levels even
    // after the bundle is gone.
    stored.annexes.push_back([file = file_, annex] { return file->Read(annex); });
  }
  // A second hold, because the first is moved into DecodeAsset. Without it, the description could
  // be freed there, on this thread.
  std::shared_ptr<const Json> description = stored.parsed;
  try {
    // The bundle passes itself along as the links, through which the decoder reaches FollowAs for
    // the assets that this one names.
    std::shared_ptr<Asset> asset = DecodeAsset(entry.kind, std::move(stored), *this);
    asset->SetPath(name);
    FreeInBackground(std::move(description));
    return asset;
  } catch (const std::exception& error) {
    throw Error("Cannot load '{}' from {}: {}", name, file_->path().string(), error.what());
  }
}

std::shared_ptr<Asset> AssetBundle::FollowAs(const std::string& path, const std::type_info& type) {
  if (auto asset = LoadAsset(path, type)) return asset;
  // The others are tried in the order in which they were opened. Loading must not open a bundle,
  // since Join changes the list that is being walked.
  for (const auto& handle : open_bundles) {
    const AssetBundlePtr other = handle.lock();
    // An unloaded bundle can still be listed while somebody holds it, and loading from it would
    // throw and end the search.
    if (!other || !other->file_) continue;
    if (auto asset = other->LoadAsset(path, type)) return asset;
  }
  throw Error("no open bundle holds the {} '{}'", TypeName(type), path);
}

}  // namespace glamlet
