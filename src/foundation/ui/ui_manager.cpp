/*
 * Builds panels and items from templates, caches sprites and skeletons, and decides whether
 * touches are blocked. Each new instance is put at its parent's origin with scale 1. Panels that
 * are not built-in are remembered by path in PanelDic until UnLoadPanel takes them out; items are
 * not remembered. The blocker follows two flags, one for the screen and one for the transition,
 * which ShowNotClick joins.
 */
#include "foundation/ui/ui_manager.h"

#include "engine/assets/built_in.h"
#include "engine/core/error.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "engine/scene/template.h"
#include "engine/skeleton/skeleton_data.h"
#include "foundation/resources/assets_path.h"
#include "foundation/resources/loader.h"

namespace glamlet {
namespace {

constexpr float kScaleByWidth = 0;
constexpr float kScaleByHeight = 1;

TemplatePtr RequireTemplate(const std::string& path) {
  TemplatePtr model = Loader::TryLoadAsset<Template>(path);
  if (!model) throw Error("There is no template '{}'", path);
  return model;
}

Ref<Object> InstantiateAtOrigin(const Template& model, Object& parent) {
  Ref<Object> instance = model.Instantiate(parent);
  instance->SetLocalPosition({0, 0});
  instance->SetScale(1);
  return instance;
}

}  // namespace

void UiManager::OnCreate() {
  _instance = *this;
  PadMode();
  ShowNotClick(false);
}

void UiManager::ShowNotClick(bool isshow) {
  screen_blocks_ = isshow;
  NotClick->SetActive(screen_blocks_ || in_transition_);
}

void UiManager::BeginTransition() {
  in_transition_ = true;
  // The transition's flag is already up, so this drops the old screen's request without lowering
  // the blocker.
  ShowNotClick(false);
}

void UiManager::EndTransition() {
  in_transition_ = false;
  // Passing the screen's own flag back keeps a request that was made while the transition ran.
  ShowNotClick(screen_blocks_);
}

void UiManager::PadMode() {
  IsPad = Screen::IsTabletShaped();
  // The condition covers both tests: a tablet, or a phone held horizontally, is matched by height,
  // and a phone held vertically by width.
  Screen::SetMatch(IsPad || matchMode == MatchMode::Horizontal ? kScaleByHeight : kScaleByWidth);
}

Ref<Object> UiManager::LoadUi(const std::string& path, bool isresouce) {
  return LoadPanelUnder(object(), path, isresouce);
}

Ref<Object> UiManager::LoadUpUi(const std::string& path, bool isresouce) {
  return LoadPanelUnder(*Scene::Root().Find(kUpCanvas), path, isresouce);
}

Ref<Object> UiManager::LoadPanelUnder(Object& parent, const std::string& path, bool built_in) {
  const auto loaded = PanelDic.find(path);
  // A kept panel is returned where it stands, even if this call names another parent. An entry
  // with an empty reference counts as not loaded and is replaced below.
  if (loaded != PanelDic.end() && loaded->second) return loaded->second;
  if (built_in) return InstantiateAtOrigin(*BuiltIn::Require<Template>(path), parent);
  // The right side runs first, so a missing template throws before an entry is made.
  return PanelDic[path] = InstantiateAtOrigin(*RequireTemplate(path), parent);
}

void UiManager::ReadAhead(const std::string& path) { RequireTemplate(path); }

void UiManager::UnLoadPanel(const std::string& panelkey) {
  // The entry leaves the map before the object is destroyed. An unknown key gives an empty node,
  // and nothing happens.
  const auto entry = PanelDic.extract(panelkey);
  if (entry && entry.mapped()) entry.mapped()->Destroy();
}

Ref<Object> UiManager::LoadItem(const std::string& path, Ref<Object> parent) {
  return InstantiateAtOrigin(*RequireTemplate(path), parent ? *parent : object());
}

Ref<Object> UiManager::Load3dItem(const std::string& path, Ref<Object> parent) {
  // The root is filled in here, because LoadItem would put an item without a parent on the canvas.
  return LoadItem(path, parent ? *parent : Scene::Root());
}

SpritePtr UiManager::CachedSprite(const std::string& name, const char* extension) {
  // A null result is stored as well, so a missing picture is not looked for again until
  // CleanSpAndSpine.
  if (!SpDic.contains(name)) SpDic.emplace(name, Loader::LoadAsset<Sprite>(name + extension));
  return SpDic.at(name);
}

SkeletonDataPtr UiManager::LoadSpine(int id) {
  if (!SpineDic.contains(id)) {
    const auto path = fmt::format("{}{}/magic_SkeletonData.asset", AssetsPath::SpinePath, id);
    SpineDic.emplace(id, Loader::LoadAsset<SkeletonData>(path));
  }
  return SpineDic.at(id);
}

void UiManager::CleanSpAndSpine() {
  SpDic.clear();
  SpineDic.clear();
}

}  // namespace glamlet
