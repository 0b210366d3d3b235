/*
 * Shortcuts for loading materials and templates, and for finding the pointer's place in the world.
 */
#include "foundation/framework/ease_use.h"

#include "engine/render/material.h"
#include "engine/scene/screen.h"
#include "engine/ui/input.h"
#include "foundation/resources/loader.h"

namespace glamlet {

MaterialPtr EaseUse::LoadMat(const std::string& folder) {
  // The folder is joined as it stands, so it must bring its own closing slash.
  return Loader::TryLoadAsset<Material>(folder + "magic_Material.mat");
}

TemplatePtr EaseUse::LoadPrefab(const std::string& name) {
  return Loader::LoadAsset<Template>(name);
}

Vec2 EaseUse::GetCamPos() { return Screen::ToWorld(Input::pointer()); }

}  // namespace glamlet
