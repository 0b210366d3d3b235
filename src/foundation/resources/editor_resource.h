// The resource of editor mode, which reads no bundle: every load succeeds, and has no asset.
#pragma once

#include "foundation/resources/a_resource.h"
#include "foundation/resources/errors.h"

namespace glamlet::ResourceFramework {

class EditorResource : public AResource {
 public:
  using AResource::AResource;

  void Load() override {
    if (url().empty()) throw ArgumentError("EditorResource.Load() url is null.");
    LoadAsset();
  }
  void UnLoad() override { DropAssetAndWaiters(); }

 private:
  void LoadAsset() override { Finish(); }
};

}  // namespace glamlet::ResourceFramework
