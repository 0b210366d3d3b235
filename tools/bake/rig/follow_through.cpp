#include "bake/rig/follow_through.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace glamlet {
namespace {

constexpr float kLongestStretch = 1.03f;  // Beyond it, a foot leaves the floor.
constexpr float kDamping = 0.35f;         // Of critical: a swing dies away after a bounce or two.
constexpr float kFlare = 0.3f;            // How much of a fall lifts a side's cloth outwards.
constexpr int kLapsToSettle = 4;
constexpr float kLiftPerSpeed = 0.1f;  // A step's height, in seconds of its sideways travel.
constexpr float kHighestStep = 30;

float& Turn(Pose& pose, size_t bone) { return pose[Pose::Channel(bone, Pose::kTurn)]; }

float Heading(Vec2 direction) { return glm::degrees(std::atan2(direction.x, -direction.y)); }

// How far the bones above `bone` have turned it.
float InheritedTurn(const SkeletonData& skeleton, const Pose& pose, size_t bone) {
  const int parent = skeleton.bones[bone].parent;
  if (parent == BoneData::kNoParent) return 0;
  return pose.turn(parent) + InheritedTurn(skeleton, pose, parent);
}

// Eases into the limit, if there is one.
float Limited(float value, float limit) {
  return limit > 0 ? limit * std::tanh(value / limit) : value;
}

// A foot that changes its place steps there: the faster it goes, the higher it is carried.
void LiftSteps(size_t foot, std::span<Pose> frames, float step) {
  for (size_t i = 1; i + 1 < frames.size(); ++i) {
    const float travel = frames[i + 1].move(foot).x - frames[i - 1].move(foot).x;
    if (travel == 0) continue;
    float& height = frames[i][Pose::Channel(foot, Pose::kMoveY)];
    height = std::max(height, Limited(std::abs(travel) / (2 * step) * kLiftPerSpeed, kHighestStep));
  }
}

// Seen from the front, a knee that bends makes the leg shorter. So the leg is aimed at the foot's
// place and foreshortened to fit.
void Plant(const SkeletonData& skeleton, size_t foot, Pose& pose) {
  const size_t shin = skeleton.bones[foot].parent;
  const size_t thigh = skeleton.bones[shin].parent;
  const std::vector<Affine> placed = skeleton.PlaceBones(pose);
  const Vec2 hip = placed[thigh] * skeleton.bones[thigh].pivot;
  const Vec2 leg = placed[shin] * skeleton.bones[foot].pivot - hip;
  const Vec2 wanted = skeleton.bones[foot].pivot + pose.move(foot) - hip;

  Turn(pose, thigh) += Heading(wanted) - Heading(leg);
  const float stretch = std::min(glm::length(wanted) / glm::length(leg), kLongestStretch);
  for (const size_t bone : {thigh, shin}) pose[Pose::Channel(bone, Pose::kScaleY)] *= stretch;
  pose[Pose::Channel(foot, Pose::kMoveX)] = pose[Pose::Channel(foot, Pose::kMoveY)] = 0;
  Turn(pose, foot) -= InheritedTurn(skeleton, pose, foot);
}

// A damped pendulum, thrown about by the acceleration of its pivot.
void AddSwing(const Rig& rig, size_t bone, std::span<Pose> frames, float step, bool loop) {
  const SkeletonData& skeleton = rig.skeleton();
  const Swing& swing = *rig.bones()[bone].swing;
  const Side side = rig.bones()[bone].side;
  const float flare = side == Side::kCentre ? 0 : kFlare * SignOf(side);
  const float spring = 2 * std::numbers::pi_v<float> * swing.rate;

  std::vector<Vec2> pivots;
  for (const Pose& frame : frames) {
    pivots.push_back(skeleton.PlaceBones(frame)[bone] * skeleton.bones[bone].pivot);
  }
  const size_t last = frames.size() - 1;
  const auto acceleration = [&](size_t i) {
    if (!loop && i % last == 0) return Vec2(0);
    return (pivots[(i + last - 1) % last] - 2.f * pivots[i] + pivots[i % last + 1]) / (step * step);
  };

  float angle = InheritedTurn(skeleton, frames[0], bone) * (1 - swing.hang), speed = 0;
  for (int lap = 0; lap < (loop ? kLapsToSettle : 1); ++lap) {
    for (size_t i = 0; i <= last; ++i) {
      const float inherited = InheritedTurn(skeleton, frames[i], bone);
      Turn(frames[i], bone) = Limited(angle - inherited, swing.limit);
      if (i == last) break;

      const float pull = spring * spring * (inherited * (1 - swing.hang) - angle);
      const float jolt = glm::degrees(glm::dot(acceleration(i), {1, flare}) / swing.length);
      speed += (pull - jolt - 2 * kDamping * spring * speed) * step;
      angle += speed * step;
    }
  }
}

}  // namespace

void AddFollowThrough(const Rig& rig, std::span<Pose> frames, float step, bool loop) {
  for (size_t i = 0; i < rig.bones().size(); ++i) {
    const RigBone& bone = rig.bones()[i];
    if (bone.planted) LiftSteps(i, frames, step);
    for (Pose& frame : frames) {
      if (bone.planted) Plant(rig.skeleton(), i, frame);
      if (bone.leader) Turn(frame, i) = frame.turn(*bone.leader) * bone.share;
    }
    if (bone.swing) AddSwing(rig, i, frames, step, loop);
  }
}

}  // namespace glamlet
