// How an asset that is being read reaches the other content that it names. In the game the links
// lead into the open bundles; the content build only notes them, to check and record them.
#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "engine/assets/asset.h"

namespace glamlet {

class AssetLinks {
 public:
  virtual ~AssetLinks() = default;

  // Throws when there is no such asset. In the content build the result is null.
  template <class T>
  std::shared_ptr<T> Follow(const std::string& path) {
    return std::dynamic_pointer_cast<T>(FollowAs(path, typeid(T)));
  }

  virtual void NoteTerm(const std::string& /*term*/) {}
  virtual void NoteAnimation(const std::string& /*skeleton_path*/, const std::string& /*name*/) {}

 protected:
  virtual std::shared_ptr<Asset> FollowAs(const std::string& path, const std::type_info& type) = 0;
};

}  // namespace glamlet
