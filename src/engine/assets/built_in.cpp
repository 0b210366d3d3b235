#include "engine/assets/built_in.h"

#include <map>

#include "engine/assets/asset_bundle.h"
#include "engine/assets/shipped_files.h"
#include "engine/core/error.h"
#include "engine/scene/template.h"

namespace glamlet {
namespace {

struct OpenBuiltIns {
  AssetBundlePtr bundle;
  std::filesystem::path folder;
  // Built once: the house advert was built again from its description at each showing, which
  // took most of the frame that opened it.
  std::map<std::string, std::shared_ptr<Asset>> templates;
};

}  // namespace

std::shared_ptr<Asset> BuiltIn::LoadAs(const std::string& name, const std::type_info& type) {
  static OpenBuiltIns opened;
  if (const std::filesystem::path folder = ShippedFiles::Folder(); folder != opened.folder) {
    opened = {.bundle = std::make_shared<AssetBundle>(
                  std::make_shared<const BundleFile>(folder / ShippedFiles::kBuiltInBundle, 0)),
              .folder = folder};
  }
  if (type != typeid(Template)) return opened.bundle->LoadAsset(name, type);
  std::shared_ptr<Asset>& kept = opened.templates[name];
  if (!kept) kept = opened.bundle->LoadAsset(name, type);
  return kept;
}

void BuiltIn::ThrowMissing(const std::string& name) {
  throw Error("There is no built-in resource '{}'", name);
}

}  // namespace glamlet
