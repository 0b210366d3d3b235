/*
 * Shows a skeleton in the pose that its track has reached, set up from code or from template
 * properties. SetData makes the skeleton and the track together from the same data, and until then
 * drawing and frames do nothing. After that OnFrame moves the track on, and Draw asks it for the
 * pose.
 */
#include "engine/skeleton/skeleton_graphic.h"

#include "engine/core/error.h"
#include "engine/core/time.h"
#include "engine/scene/properties.h"

namespace glamlet {

void SkeletonGraphic::SetData(SkeletonDataPtr data) {
  if (!data) throw Error("A skeleton graphic was given no skeleton data");
  // Replaces the skeleton and the track in one go, so references and entries taken from the old
  // ones are no longer valid.
  rig_.emplace(data);
}

void SkeletonGraphic::Configure(Properties& properties) {
  Graphic::Configure(properties);
  std::string path;
  std::string animation;
  bool loop = false;
  properties.Read("data", path);
  properties.Read("play", animation);
  properties.Read("loop", loop);
  if (path.empty() && !animation.empty()) Properties::Refuse("play", "needs data to play from");
  if (path.empty()) return;

  // Noted before the link is followed, because a null result returns early and the name would then
  // go unrecorded.
  if (!animation.empty()) properties.links().NoteAnimation(path, animation);
  SkeletonDataPtr data = properties.links().Follow<SkeletonData>(path);
  if (!data) return;  // As in the content build.

  SetData(std::move(data));
  if (!animation.empty()) Play(animation, loop);
}

void SkeletonGraphic::Draw(DrawList& list, const View& view) {
  if (!rig_) return;
  rig_->skeleton.Draw(list, rig_->track.CurrentPose(), view.to_canvas, BrushFor(nullptr, view),
                      TintIn(view));
}

void SkeletonGraphic::ListTextures(std::vector<const Texture*>& textures) const {
  if (!rig_) return;
  for (const Slot& slot : rig_->skeleton.slots()) {
    if (slot.attachment()) textures.push_back(slot.attachment()->texture.get());
  }
}

void SkeletonGraphic::OnFrame() {
  if (rig_) rig_->track.Advance(Time::delta());
}

SkeletonGraphic::Rig& SkeletonGraphic::rig() {
  if (!rig_) throw Error("The skeleton graphic has no skeleton data");
  return *rig_;
}

}  // namespace glamlet
