/*
 * Lays changes over a pose in the order they are written, so a later one wins. Names are looked up
 * and applied recursively, while bones and slots write straight into the pose's channels. Sided
 * settings are written for the right; a mirrored flag travels down the recursion and swaps names
 * and signs.
 */
#include "bake/rig/pose_book.h"

namespace glamlet {
namespace {

// The 17th named pose inside another throws, which ends a loop of poses that name each other.
constexpr int kDeepestNesting = 16;

}  // namespace

void PoseBook::Apply(const Yaml& change, Nesting nesting, Pose& pose) const {
  if (!change.is_list() && !change.is_map()) return ApplyNamed(change, nesting, pose);
  for (const Yaml& item : change.items) {
    if (change.is_list()) {
      Apply(item, nesting, pose);
    } else {
      // Entries get no depth, since they set bones and slots and cannot name a pose.
      ApplyEntry(item, nesting.mirrored, pose);
    }
  }
}

void PoseBook::ApplyNamed(const Yaml& name, Nesting nesting, Pose& pose) const {
  const auto text = name.As<std::string>();
  // This replaces the whole pose, with all that earlier items of a list did, so it belongs at the
  // front. It is tested before the book is searched.
  if (text == "rest") {
    pose = rig_.skeleton().RestPose();
    return;
  }
  if (++nesting.depth > kDeepestNesting) throw ContentError(name.place, "this pose names itself");

  const auto find = [this](const std::string& key) { return poses_ ? poses_->Find(key) : nullptr; };
  // A pose with exactly this name goes before one found by dropping the last letter.
  if (const Yaml* whole = find(text)) return Apply(*whole, nesting, pose);

  const bool left = text.ends_with('L') || text.ends_with('*');
  const bool right = text.ends_with('R') || text.ends_with('*');
  const Yaml* sided = left || right ? find(text.substr(0, text.size() - 1)) : nullptr;
  if (!sided) throw ContentError(name.place, "there is no pose '{}'", text);
  // The pose is written for the right, so the left is its mirror image. Inside a mirrored pose the
  // flag flips back, and "waveL" there is "wave" as written. For "wave*" the right comes second
  // and wins where both set the same bone.
  if (left) Apply(*sided, {!nesting.mirrored, nesting.depth}, pose);
  if (right) Apply(*sided, nesting, pose);
}

void PoseBook::ApplyEntry(const Yaml& entry, bool mirrored, Pose& pose) const {
  const auto set_opacity = [&](const std::string& pattern, float opacity) {
    for (const std::string& slot : Expand(pattern, mirrored)) {
      pose[pose.OpacityChannel(rig_.SlotIndex(slot, entry.place))] = opacity;
    }
  };
  if (entry.key == "show" || entry.key == "hide") {
    for (const std::string& slot : entry.As<std::vector<std::string>>()) {
      set_opacity(slot, entry.key == "show" ? 1 : 0);
    }
  } else if (entry.key == "opacity") {
    entry.ExpectMap();
    for (const Yaml& slot : entry.items) set_opacity(slot.key, slot.As<float>());
  } else {
    for (const std::string& bone : Expand(entry.key, mirrored)) {
      SetBone(bone, entry, mirrored, pose);
    }
  }
}

void PoseBook::SetBone(const std::string& name, const Yaml& setting, bool mirrored,
                       Pose& pose) const {
  const size_t bone = rig_.BoneIndex(name, setting.place);
  const Side side = rig_.bones()[bone].side;
  // Expand has already swapped a sided bone for its twin, so that bone's own side gives the sign:
  // a turn of 10 is -10 on any left bone. A centre bone has no twin and changes sign only when
  // mirrored.
  const float sign = SignOf(side == Side::kCentre && mirrored ? Side::kLeft : side);
  if (setting.is_map()) setting.ExpectKeys({"turn", "move", "scale"});
  const float turn = setting.is_map() ? setting.Get("turn", 0.f) : setting.As<float>();
  const Vec2 move = FlipY(setting.Get("move", Vec2(0)));
  const Vec2 scale = setting.Get("scale", Vec2(1));

  // All five channels are set, not added to, so a part that a map leaves out goes back to no turn,
  // no move or a scale of 1.
  pose[Pose::Channel(bone, Pose::kTurn)] = turn * sign;
  pose[Pose::Channel(bone, Pose::kMoveX)] = move.x * sign;
  pose[Pose::Channel(bone, Pose::kMoveY)] = move.y;
  pose[Pose::Channel(bone, Pose::kScaleX)] = scale.x;
  pose[Pose::Channel(bone, Pose::kScaleY)] = scale.y;
}

std::vector<std::string> PoseBook::Expand(const std::string& pattern, bool mirrored) const {
  std::vector<std::string> names;
  for (const Side side : SidesOf(pattern)) {
    const std::string name = OnSide(pattern, side);
    // Mirrored, "arm*" gives armR and then armL; a name without a twin stays as it is.
    names.push_back(mirrored ? rig_.Twin(name) : name);
  }
  return names;
}

}  // namespace glamlet
