#include "engine/assets/built_in.h"

#include "engine/assets/asset_bundle.h"
#include "engine/assets/shipped_files.h"
#include "engine/core/error.h"

namespace glamlet {

std::shared_ptr<Asset> BuiltIn::LoadAs(const std::string& name, const std::type_info& type) {
  static AssetBundlePtr bundle;
  static std::filesystem::path opened_in;
  if (const std::filesystem::path folder = ShippedFiles::Folder(); folder != opened_in) {
    bundle = std::make_shared<AssetBundle>(
        std::make_shared<const BundleFile>(folder / ShippedFiles::kBuiltInBundle, 0));
    opened_in = folder;
  }
  return bundle->LoadAsset(name, type);
}

void BuiltIn::ThrowMissing(const std::string& name) {
  throw Error("There is no built-in resource '{}'", name);
}

}  // namespace glamlet
