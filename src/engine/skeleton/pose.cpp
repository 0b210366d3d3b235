/*
 * Stores five channels for each bone, then one opacity for each slot: with 2 bones and 3 slots,
 * opacities start at channel 10 of 13.
 */
#include "engine/skeleton/pose.h"

namespace glamlet {

Pose::Pose(size_t bones, size_t slots)
    : channels_(bones * kBoneChannels + slots, 1), first_opacity_(bones * kBoneChannels) {
  // Scales and opacities keep the 1 that filled the row.
  for (size_t bone = 0; bone < bones; ++bone) {
    for (const BoneChannel channel : {kMoveX, kMoveY, kTurn}) channels_[Channel(bone, channel)] = 0;
  }
}

void Pose::MixBones(const Pose& other, float amount) {
  for (size_t i = 0; i < first_opacity_; ++i) channels_[i] = Lerp(channels_[i], other[i], amount);
}

}  // namespace glamlet
