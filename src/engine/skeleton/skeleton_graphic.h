// Shows an animated skeleton, with its origin at the object's pivot. In a template:
//   skeleton: {data: <asset path>, play: idle, loop: true}
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/track.h"
#include "engine/ui/graphic.h"

namespace glamlet {

class SkeletonGraphic : public Copyable<SkeletonGraphic, Graphic> {
 public:
  // Shows `data` in its set-up attachments and rest pose, in the place of anything before.
  void SetData(SkeletonDataPtr data);

  // Both throw while it has no data.
  Skeleton& skeleton() { return rig().skeleton; }
  Track& track() { return rig().track; }

  TrackEntry& Play(std::string_view animation, bool loop = false) {
    return track().Play(animation, loop);
  }

  void Configure(Properties& properties) override;
  void Draw(DrawList& list, const View& view) override;
  void ListTextures(std::vector<const Texture*>& textures) const override;

 protected:
  void OnFrame() override;

 private:
  struct Rig {
    explicit Rig(const SkeletonDataPtr& data) : skeleton(data), track(data) {}

    Skeleton skeleton;
    Track track;
  };

  Rig& rig();

  std::optional<Rig> rig_;
};

}  // namespace glamlet
