// Bases of the objects that stand for one asset each. ResourceManager makes and counts them.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/signal.h"
#include "foundation/resources/a_bundle.h"
#include "foundation/resources/counted.h"
#include "foundation/resources/i_resource.h"
#include "foundation/resources/resource_awaiter.h"

namespace glamlet::ResourceFramework {

class AResource : public IResource,
                  public Counted<AResource>,
                  public std::enable_shared_from_this<AResource> {
 public:
  using Counted::Counted;
  using IResource::GetAsset;

  const std::string& url() const override { return Counted::url(); }
  std::shared_ptr<Asset> GetAsset() override { return asset_; }
  std::shared_ptr<Asset> GetAssetFor(const std::type_info& type) override;
  Ref<Object> Instantiate(bool autoUnload = false) override;
  Ref<Object> Instantiate(Vec2 position, float rotation, bool autoUnload = false) override;
  Ref<Object> Instantiate(Object& parent, bool instantiateInWorldSpace,
                          bool autoUnload = false) override;

  // For a routine to co_await: over once the asset is loaded.
  Wait Loaded();

  virtual void Load() = 0;
  virtual void UnLoad();
  // Finishes now what this resource and its dependencies are loading in the background.
  virtual void FreshAsyncAsset();

  std::optional<ResourceAwaiter> awaiter;
  Signal<IResourcePtr> finishedCallback;

 protected:
  virtual void LoadAsset() = 0;

  // The name of the bundle to open for Load. `kind` names the caller in an error.
  const std::string& BundleUrl(std::string_view kind) const;
  // Throws, naming `operation`, when there is none.
  ABundle& RequireBundle(std::string_view operation) const;
  void Finish();
  void DropAssetAndWaiters();

  std::shared_ptr<Asset> asset_;
  ABundlePtr bundle;
};

class AResourceAsync : public AResource {
 public:
  using AResource::AResource;

  // True once the load is over.
  virtual bool Update() = 0;

 protected:
  virtual void LoadAssetAsync() = 0;
};

using AResourcePtr = std::shared_ptr<AResource>;

}  // namespace glamlet::ResourceFramework
