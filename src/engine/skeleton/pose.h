// Where the bones of a skeleton stand and how opaque its slots are. It is one row of numbers, the
// channels, so that animations can drive any of them alike.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/geometry.h"

namespace glamlet {

class Pose {
 public:
  // A bone's channels, all relative to the rest pose. A turn is in degrees, counter-clockwise.
  enum BoneChannel { kMoveX, kMoveY, kTurn, kScaleX, kScaleY, kBoneChannels };

  Pose() = default;
  // Every bone at rest and every slot opaque.
  Pose(size_t bones, size_t slots);

  static size_t Channel(size_t bone, BoneChannel channel) { return bone * kBoneChannels + channel; }
  size_t OpacityChannel(size_t slot) const { return first_opacity_ + slot; }
  bool IsOpacity(size_t channel) const { return channel >= first_opacity_; }

  size_t size() const { return channels_.size(); }
  float& operator[](size_t channel) { return channels_[channel]; }
  float operator[](size_t channel) const { return channels_[channel]; }

  Vec2 move(size_t bone) const { return Pair(Channel(bone, kMoveX)); }
  float turn(size_t bone) const { return channels_[Channel(bone, kTurn)]; }
  Vec2 scale(size_t bone) const { return Pair(Channel(bone, kScaleX)); }
  float opacity(size_t slot) const { return channels_[OpacityChannel(slot)]; }

  // Takes the bones `amount` of the way to `other`. Opacities stay: half of an open hand over half
  // of a closed one would look like a ghost.
  void MixBones(const Pose& other, float amount);

 private:
  Vec2 Pair(size_t first) const { return {channels_[first], channels_[first + 1]}; }

  std::vector<float> channels_;
  size_t first_opacity_ = 0;
};

}  // namespace glamlet
