// How an asset that is being read reaches the other content that it names. In the game the links
// lead into the open bundles; the content build only notes them, to check and record them.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>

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
  friend class RememberedLinks;

  virtual std::shared_ptr<Asset> FollowAs(const std::string& path, const std::type_info& type) = 0;
};

// Follows each link only once while it lives. A template names the same few pictures hundreds of
// times, and every look-up searched the open bundles by name again.
class RememberedLinks final : public AssetLinks {
 public:
  explicit RememberedLinks(AssetLinks& links) : links_(links) {}

  void NoteTerm(const std::string& term) override { links_.NoteTerm(term); }
  void NoteAnimation(const std::string& skeleton_path, const std::string& name) override {
    links_.NoteAnimation(skeleton_path, name);
  }

 protected:
  std::shared_ptr<Asset> FollowAs(const std::string& path, const std::type_info& type) override {
    auto [place, added] = followed_.try_emplace({path, type});
    if (added) place->second = links_.FollowAs(path, type);
    return place->second;
  }

 private:
  AssetLinks& links_;
  std::map<std::pair<std::string, std::type_index>, std::shared_ptr<Asset>> followed_;
};

}  // namespace glamlet
