// Bases of the objects that stand for one bundle file each. BundleManager makes and counts them.
#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "engine/assets/asset_bundle.h"
#include "foundation/resources/counted.h"

namespace glamlet::ResourceFramework {

class ABundle : public Counted<ABundle> {
 public:
  using Counted::Counted;

  virtual void Load() = 0;
  // Closes the file. Assets that are in use stay with their users.
  virtual void UnLoad() {
    if (assetBundle) std::exchange(assetBundle, nullptr)->Unload();
    done_ = false;
    reference_ = 0;
  }
  virtual AssetRequest LoadAssetAsync(const std::string& name, const std::type_info& type) = 0;
  // Null when the bundle has no such asset.
  virtual std::shared_ptr<Asset> LoadAsset(const std::string& name, const std::type_info& type) = 0;

 protected:
  AssetBundlePtr assetBundle;
};

class ABundleAsync : public ABundle {
 public:
  using ABundle::ABundle;

  // True once the opening is over.
  virtual bool Update() = 0;
};

using ABundlePtr = std::shared_ptr<ABundle>;

}  // namespace glamlet::ResourceFramework
