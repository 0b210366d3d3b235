// Gives one reference to a resource back when its object is destroyed.
#pragma once

#include "engine/scene/component.h"
#include "foundation/resources/resource_manager.h"

namespace glamlet::ResourceFramework {

class AutoUnload : public Component {
 public:
  explicit AutoUnload(IResourcePtr held) : resource(std::move(held)) {}

 private:
  void OnDestroy() override {
    if (resource) ResourceManager::instance().Unload(std::exchange(resource, nullptr));
  }

  IResourcePtr resource;
};

}  // namespace glamlet::ResourceFramework
