// A rig's animations, from key poses as an animator writes them to the timelines that the game
// plays.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bake/rig/pose_curve.h"
#include "bake/rig/rig.h"

namespace glamlet {

class Choreography {
 public:
  // Reads the rig's file and those that it includes. The rig must outlive this.
  explicit Choreography(const Rig& rig);

  // All that the animations depend on, the rig included, for cache keys.
  std::string Fingerprint() const { return script_.ToJson().dump(); }
  std::vector<std::string> Names() const;

  // These throw ContentError for a mistake in the keys.
  std::vector<SkeletonAnimation> BakeAll() const;
  // One moment of an animation, by default its `still`. No layer is added, so she never blinks.
  Pose Still(const std::string& name, std::optional<float> time = {}) const;

 private:
  PoseCurve ReadCurve(const Yaml& animation, bool is_layer) const;
  std::vector<Pose> Perform(const PoseCurve& curve, const std::vector<PoseCurve>& layers) const;

  const Rig& rig_;
  Yaml script_;
};

}  // namespace glamlet
