// An asset that is loaded at once.
#pragma once

#include "foundation/resources/a_resource.h"

namespace glamlet::ResourceFramework {

class Resource : public AResource {
 public:
  using AResource::AResource;

  void Load() override;

 private:
  void LoadAsset() override;
};

}  // namespace glamlet::ResourceFramework
