// One asset of the store, as those who have asked for it see it.
#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "engine/assets/asset.h"
#include "engine/scene/object.h"

namespace glamlet::ResourceFramework {

class IResource {
 public:
  virtual ~IResource() = default;

  virtual const std::string& url() const = 0;

  // Both finish a background load at once. The second gives null for an asset of another type.
  virtual std::shared_ptr<Asset> GetAsset() = 0;
  template <class T>
  std::shared_ptr<T> GetAsset() {
    return std::dynamic_pointer_cast<T>(GetAssetFor(typeid(T)));
  }

  // An instance of the template, or an empty handle when the asset is not one. With `autoUnload`
  // the instance takes over the caller's reference, and gives it back when it is destroyed.
  virtual Ref<Object> Instantiate(bool autoUnload = false) = 0;
  virtual Ref<Object> Instantiate(Vec2 position, float rotation, bool autoUnload = false) = 0;
  virtual Ref<Object> Instantiate(Object& parent, bool instantiateInWorldSpace,
                                  bool autoUnload = false) = 0;

  // The asset, in the form that suits `type` if it has several.
  virtual std::shared_ptr<Asset> GetAssetFor(const std::type_info& type) = 0;
};

using IResourcePtr = std::shared_ptr<IResource>;

}  // namespace glamlet::ResourceFramework
