/*
 * Loads each YAML file below the settings folder and adds it to the bake under the name it gives
 * itself; a name ending in .mat makes a material, and any other name makes JSON data.
 */
#include "bake/settings/settings.h"

#include "bake/core/bake.h"
#include "bake/core/destination.h"
#include "bake/core/files.h"
#include "engine/render/material.h"

namespace glamlet {
namespace {

Shader ReadShader(const Yaml& material) {
  // The destination must have been taken out of the settings by now, since 'shader' is the one key
  // accepted here.
  material.ExpectKeys({"shader"});
  const Yaml& shader = material.At("shader");
  if (shader.scalar == "plain") return Shader::kPlain;
  if (shader.scalar == "grey") return Shader::kGrey;
  if (shader.scalar == "hole") return Shader::kHole;
  throw ContentError(shader.place, "expected plain, grey or hole");
}

void BakeFile(Bake& bake, const std::filesystem::path& file) {
  Yaml settings = Yaml::Load(file);
  const auto destination = Destination::TakeFrom(settings);
  if (!destination) throw ContentError(settings.place, "'asset' or 'builtin' is missing");

  BakedAsset asset{.name = destination->name, .built_in = destination->built_in};
  if (asset.name.ends_with(".mat")) {
    asset.kind = AssetKind::kMaterial;
    // A material is a single byte, the number of its Shader value.
    asset.bytes = static_cast<char>(ReadShader(settings));
  } else {
    asset.kind = AssetKind::kData;
    asset.bytes = settings.ToJson().dump();
  }
  bake.Add(destination->place, std::move(asset));
}

}  // namespace

void BakeSettings(Bake& bake) {
  for (const std::filesystem::path& file : FilesBelow(bake.content() / "settings", ".yaml")) {
    bake.Try(file, [&] { BakeFile(bake, file); });
  }
}

}  // namespace glamlet
