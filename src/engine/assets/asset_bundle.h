// An open bundle, from which assets are loaded by name. Main thread only.
//
// A bundle keeps no asset alive: it hands out the same one for as long as somebody holds it, and
// the asset is freed when its last holder lets go. So dropping a pointer is all it takes to unload
// one asset, and unloading a bundle takes with it exactly the assets that nobody uses.
//
// Parsing a template's description took most of the frame that first showed it, so a bundle parses
// all of its templates on other threads as soon as it opens, and the main thread only builds them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/assets/asset_links.h"
#include "engine/assets/bundle_file.h"
#include "engine/assets/request.h"
#include "engine/core/json.h"

namespace glamlet {

class AssetBundle;
using AssetBundlePtr = std::shared_ptr<AssetBundle>;
using BundleRequest = Request<AssetBundle>;
using AssetRequest = Request<Asset>;

class AssetBundle final : public std::enable_shared_from_this<AssetBundle>, private AssetLinks {
 public:
  // The bundle starts `offset` bytes into the file. Opening and loading throw an error that names
  // the file when it is missing, cut short or damaged.
  static AssetBundlePtr Open(const std::filesystem::path& file, uint64_t offset = 0);
  static BundleRequest OpenAsync(const std::filesystem::path& file, uint64_t offset = 0);

  // A bundle made like this is closed to the others: their assets cannot link into it.
  explicit AssetBundle(std::shared_ptr<const BundleFile> file);

  // Null when there is no such asset of that type. A picture loads as a Texture unless a Sprite is
  // asked for. The assets that it names must be in this bundle or in another open one.
  std::shared_ptr<Asset> LoadAsset(const std::string& name,
                                   const std::type_info& type = typeid(Asset));
  template <class T>
  std::shared_ptr<T> Load(const std::string& name) {
    return std::static_pointer_cast<T>(LoadAsset(name, typeid(T)));
  }
  AssetRequest LoadAssetAsync(const std::string& name, const std::type_info& type = typeid(Asset));
  // In the order of their names.
  std::vector<std::shared_ptr<Asset>> LoadAllAssets();

  // The same as letting go of the bundle: loading from it afterwards throws, and the file closes
  // with the last of its pictures.
  void Unload();

 private:
  static AssetBundlePtr Join(std::shared_ptr<const BundleFile> file);

  const BundleFile& File() const;
  const BundleFile::Entry* FindEntry(const std::string& name, const std::type_info& type) const;
  std::shared_ptr<Asset> Share(const std::string& name, const std::type_info& type,
                               const std::function<std::string()>& read);
  std::shared_ptr<Asset> Decode(const std::string& name, const std::function<std::string()>& read);
  void ParseTemplatesAhead();
  std::shared_ptr<const Json> TakeParsed(const std::string& name);
  std::shared_ptr<Asset> FollowAs(const std::string& path, const std::type_info& type) override;

  std::shared_ptr<const BundleFile> file_;
  std::map<std::string, std::weak_ptr<Asset>> in_use_;
  // Null when that parse failed; the main thread then reads the template again and says why.
  using Parsing = std::shared_future<std::shared_ptr<const Json>>;
  std::map<std::string, Parsing> parsed_ahead_;  // Until the template is first loaded.
};

}  // namespace glamlet
