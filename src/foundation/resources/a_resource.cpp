/*
 * Carries what the kinds of resource share: giving out the asset, making instances, finding the
 * bundle and letting go again. A subclass's Load uses BundleUrl to learn which bundle to open and
 * calls Finish when the asset is there. UnLoad then undoes this and hands the bundle back to
 * BundleManager. The order matters, because BundleUrl refuses a resource that still holds a bundle
 * and UnLoad refuses one that holds none.
 */
#include "foundation/resources/a_resource.h"

#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "foundation/resources/auto_unload.h"
#include "foundation/resources/bundle_manager.h"
#include "foundation/resources/errors.h"
#include "foundation/resources/resource_manager.h"

namespace glamlet::ResourceFramework {

// The sprite replaces the texture in asset_, so the second read of the bundle happens once and
// later callers get the sprite.
std::shared_ptr<Asset> AResource::GetAssetFor(const std::type_info& type) {
  // A picture is first loaded as a texture.
  const bool is_texture = dynamic_cast<const Texture*>(GetAsset().get()) != nullptr;
  // The bundle is not checked for null here: without a loaded texture, as in editor mode, the
  // condition is false and it is not touched.
  if (is_texture && type == typeid(Sprite)) asset_ = bundle->LoadAsset(url(), type);
  return asset_;
}

Ref<Object> AResource::Instantiate(bool autoUnload) {
  return Instantiate(Scene::Root(), /*instantiateInWorldSpace=*/false, autoUnload);
}

Ref<Object> AResource::Instantiate(Vec2 position, float rotation, bool autoUnload) {
  const Ref<Object> instance = Instantiate(autoUnload);
  if (!instance) return nullptr;
  instance->SetWorldPosition(position);
  instance->SetRotation(rotation);
  return instance;
}

// Gives an empty handle when the asset is no template; the caller then still owns its reference,
// even with autoUnload.
Ref<Object> AResource::Instantiate(Object& parent, bool instantiateInWorldSpace, bool autoUnload) {
  const TemplatePtr model = GetAsset<Template>();
  if (!model) return nullptr;
  const Ref<Object> instance = model->Instantiate(instantiateInWorldSpace ? Scene::Root() : parent);
  if (instantiateInWorldSpace) {
    // Changing the parent may move the object, so its canvas position is noted under the root and
    // set again under the new parent.
    const Vec2 position = instance->canvas_position();
    instance->SetParent(parent);
    instance->SetCanvasPosition(position);
  }
  if (autoUnload) instance->Add<AutoUnload>(shared_from_this());
  return instance;
}

Wait AResource::Loaded() {
  // The lambda holds a shared pointer, which keeps the resource alive for as long as the routine
  // waits.
  const auto loaded = [self = shared_from_this()] { return self->done(); };
  return Until(loaded);
}

void AResource::UnLoad() {
  RequireBundle("Resource.UnLoad");
  DropAssetAndWaiters();
  // The member is null before the manager runs, so a second UnLoad throws instead of giving the
  // same reference back twice.
  BundleManager::instance().UnLoad(std::exchange(bundle, nullptr));
}

// Only passes the call down to the dependencies; an override has to finish the resource's own
// load. A resource that is done ends the descent.
void AResource::FreshAsyncAsset() {
  if (done_) return;
  for (const AResourcePtr& dependency : dependencies) dependency->FreshAsyncAsset();
}

const std::string& AResource::BundleUrl(std::string_view kind) const {
  if (url().empty()) throw ArgumentError("Resource.Load() url is null.");
  if (bundle) throw Error("Resource.Load() bundle not null.");
  const auto& homes = ResourceManager::instance().ResourceBunldeDic;
  const auto home = homes.find(url());
  if (home == homes.end()) throw Error("{}.Load() bundleUrl is null.", kind);
  return home->second;
}

ABundle& AResource::RequireBundle(std::string_view operation) const {
  if (!bundle) throw Error("{}() bundle is null.", operation);
  return *bundle;
}

void AResource::Finish() {
  // Set before the signal, so that a listener which asks done() gets true. The list is cleared
  // afterwards, so a listener hears of one load only.
  done_ = true;
  finishedCallback.Emit(shared_from_this());
  finishedCallback.Clear();
}

void AResource::DropAssetAndWaiters() {
  // Whoever still has this resource may go on making instances.
  if (!dynamic_cast<const Template*>(asset_.get())) asset_.reset();
  awaiter.reset();
  finishedCallback.Clear();
}

}  // namespace glamlet::ResourceFramework
