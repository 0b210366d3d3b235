/*
 * Turns the rigs and drawings in the content's rig folder into skeleton assets, each with its own
 * packed atlas. BakeSkeletons takes the props first, then builds one Wardrobe that the body, the
 * items, the thumbnails and the figures share. Names and materials are handed to the bake at once,
 * while the cutting waits in jobs behind cache keys. Such a job must therefore hold on to whatever
 * its garment points into.
 */
#include "bake/rig/skeletons.h"

#include "bake/core/asset_paths.h"
#include "bake/core/bake.h"
#include "bake/core/files.h"
#include "bake/rig/figures.h"
#include "bake/rig/rig_cache_key.h"
#include "bake/rig/thumbnails.h"
#include "bake/rig/wardrobe.h"
#include "engine/render/material.h"
#include "engine/skeleton/skeleton_file.h"

namespace glamlet {
namespace {

constexpr char kBodyId[] = "200000101";

// The atlas is packed first because its header is written into the skeleton's own bytes, while its
// levels travel beside them as annexes.
BakedAsset ToAsset(const std::string& name, const Cut& cut) {
  PackedPicture atlas(cut.atlas->Pixels());
  return {.name = SkeletonPath(name),
          .kind = AssetKind::kSkeletonData,
          .bytes = EncodeSkeleton(cut.skeleton, atlas.header),
          .annexes = std::move(atlas.levels)};
}

Cut CutForGame(const Garment& garment) {
  return CutDrawing(*garment.rig, *garment.drawing, garment.colourway, garment.rig->density());
}

// A skeleton that is shown by itself, with all its bones, slots and animations.
void AddAnimated(Bake& bake, const std::string& name, const Garment& garment,
                 std::shared_ptr<const AnimatedRig> rig) {
  const Place source = garment.drawing->file();
  // Declared here and not inside the cached job, so that the names do not depend on whether its
  // work is run.
  for (const std::string& animation : rig->choreography.Names()) {
    bake.Declare(NameKind::kAnimation, animation);
  }
  bake.Add(source, {SkeletonFolder(name) + "magic_Material.mat", AssetKind::kMaterial,
                    std::string(1, static_cast<char>(Shader::kPlain))});

  CacheKey key = RigCacheKey(name, {garment.Fingerprint(), rig->choreography.Fingerprint()});
  bake.AddCached(source, key, [=] {
    Cut cut = CutForGame(garment);
    cut.skeleton.animations = rig->choreography.BakeAll();
    return std::vector{ToAsset(name, cut)};
  });
}

// Only the meshes, which the game moves onto the body.
void AddClothing(Bake& bake, const std::string& name, const Garment& garment,
                 std::shared_ptr<const Wardrobe> wardrobe) {
  CacheKey key = RigCacheKey(name, {garment.Fingerprint(), garment.rig->Fingerprint()});
  // A garment holds its rig by plain pointer, and that rig lives inside the wardrobe. The wardrobe
  // is captured by name, though the job never mentions it, to keep the rig alive; [=] would leave
  // it out.
  bake.AddCached(garment.drawing->file(), key, [name, garment, wardrobe] {
    Cut cut = CutForGame(garment);
    std::erase_if(cut.skeleton.slots, [](const SlotData& slot) { return !slot.attachment; });
    return std::vector{ToAsset(name, cut)};
  });
}

void AddWardrobe(Bake& bake, const std::shared_ptr<const Wardrobe>& wardrobe) {
  // This shared pointer owns the whole wardrobe but points at the rig within, so a job that holds
  // it keeps both.
  AddAnimated(bake, kBodyId, wardrobe->body(), {wardrobe, &wardrobe->body_rig()});
  for (const SlotData& slot : wardrobe->body_rig().rig.skeleton().slots) {
    bake.Declare(NameKind::kSkeletonSlot, slot.name);
  }
  for (const auto& [id, item] : wardrobe->items()) {
    if (wardrobe->IsWings(item.garment)) {
      AddAnimated(bake, std::to_string(id), item.garment, {wardrobe, &wardrobe->wing_rig()});
    } else {
      AddClothing(bake, std::to_string(id), item.garment, wardrobe);
    }
  }
}

void AddProp(Bake& bake, std::filesystem::path file, const LayeredDrawing& motifs) {
  // The rig must be read before replace_extension changes `file` itself. From lamp.yaml the
  // drawing becomes lamp.svg beside it, and the stem that names the skeleton stays lamp.
  const auto rig = std::make_shared<const AnimatedRig>(file);
  const auto drawing = std::make_shared<LayeredDrawing>(file.replace_extension(".svg"), &motifs);
  rig->rig.CheckLayers(*drawing);
  AddAnimated(bake, file.stem(), {drawing, "", &rig->rig}, rig);
}

}  // namespace

void BakeSkeletons(Bake& bake) {
  const std::filesystem::path folder = bake.content() / "rig";
  if (!exists(folder)) return;

  const LayeredDrawing motifs(folder / "motifs.svg");
  for (const std::filesystem::path& file : FilesBelow(folder / "props", ".yaml")) {
    bake.Try(file, [&] { AddProp(bake, file, motifs); });
  }
  const auto wardrobe = std::make_shared<const Wardrobe>(bake, motifs);
  AddWardrobe(bake, wardrobe);
  AddThumbnails(bake, wardrobe);
  AddFigures(bake, wardrobe);
}

}  // namespace glamlet
