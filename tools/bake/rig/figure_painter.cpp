/*
 * Gathers all meshes in one draw list, then paints it in a single pass. Wings are skeletons of
 * their own; they go into the list first, so that they lie behind her, and keep their rest pose
 * whatever hers is. Other garments lend only their meshes, which are hung on the body's slots and
 * so follow her pose.
 */
#include "bake/rig/figure_painter.h"

#include "bake/rig/mesh_painter.h"
#include "engine/skeleton/skeleton.h"

namespace glamlet {
namespace {

// Layers are rendered finer than the picture, since bending them softens them.
constexpr float kOversampling = 1.5f;

Skeleton SkeletonOf(const Cut& cut) {
  return Skeleton(std::make_shared<SkeletonData>(cut.skeleton));
}

Skeleton DressedBody(const Wardrobe& wardrobe, const Figure& figure, float density) {
  Skeleton body = SkeletonOf(wardrobe.CutOnce(wardrobe.body(), density));
  for (Slot& slot : body.slots()) {
    if (slot.attachment()) slot.SetColor(figure.look.skin);
    if (slot.name() == "shadow" && !figure.shadow) slot.SetAttachment(nullptr);
  }
  for (const auto& [outfit_slot, item] : figure.look.items) {
    if (wardrobe.IsWings(item->garment)) continue;
    const std::set<std::string> hidden = wardrobe.SlotsHiddenBy(item->garment);
    for (const SlotData& slot : wardrobe.CutOnce(item->garment, density).skeleton.slots) {
      // A garment's mesh replaces what the slot held, be it the body's own or that of an earlier
      // item.
      if (!slot.attachment || hidden.contains(slot.name)) continue;
      body.FindSlot(slot.name)->SetAttachment(slot.attachment);
    }
  }
  return body;
}

}  // namespace

void PaintFigure(const Wardrobe& wardrobe, const Figure& figure, const Rect& area, Bitmap& canvas) {
  const Vec2 scale = Vec2(canvas.size) / area.size();
  // 960 units across 480 pixels make a scale of 0.5 and a density of 0.75.
  const float density = scale.x * kOversampling;
  // Mirroring turns her about x = 0 of the drawing, not about the middle of `area`.
  const Affine to_pixels =
      Affine::From(-area.min * scale, 0, FlipY(scale) * Vec2(figure.mirrored ? -1 : 1, 1));

  DrawList list;
  for (const auto& [outfit_slot, item] : figure.look.items) {
    if (!wardrobe.IsWings(item->garment)) continue;
    const Skeleton wings = SkeletonOf(wardrobe.CutOnce(item->garment, density));
    wings.Draw(list, wings.data()->RestPose(), to_pixels, {}, kWhite);
  }
  DressedBody(wardrobe, figure, density).Draw(list, figure.pose, to_pixels, {}, kWhite);
  PaintMeshes(list, canvas);
}

}  // namespace glamlet
