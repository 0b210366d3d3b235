/*
 * Turns a rig's written animations into timelines of keys, one for each channel that moves.
 * ReadCurve makes a curve of whole poses from the script, Perform samples it into frames, lays the
 * layers over them and adds the follow-through, and ToTimelines thins the frames out to keys.
 * BakeAll goes the whole way for each animation, while Still stops at the frames, leaves out the
 * layers and picks one frame. All of them read `script_`, which the constructor completes from the
 * included files.
 */
#include "bake/rig/choreography.h"

#include <algorithm>
#include <cmath>

#include "bake/rig/follow_through.h"
#include "bake/rig/pose_book.h"

namespace glamlet {
namespace {

using Keys = std::vector<SkeletonAnimation::Key>;

constexpr float kFramesPerSecond = 60;

// How far a timeline may stray from the frames that it stands for.
float ToleranceOf(const Pose& pose, size_t channel) {
  if (pose.IsOpacity(channel)) return 0.01f;
  const bool is_scale = channel % Pose::kBoneChannels >= Pose::kScaleX;
  return is_scale ? 0.0005f : 0.04f;
}

// Adds the fewest of the frames after `first`, up to `last`, that straight lines can join.
void AddTurningPoints(const Keys& frames, size_t first, size_t last, float tolerance, Keys& keys) {
  size_t furthest = first;
  // Starting from the tolerance means that `furthest` moves only for a frame that is off by more
  // than that.
  float distance = tolerance;
  for (size_t i = first + 1; i < last; ++i) {
    const float share = static_cast<float>(i - first) / static_cast<float>(last - first);
    const float off =
        std::abs(frames[i].value - Lerp(frames[first].value, frames[last].value, share));
    if (off <= distance) continue;
    distance = off;
    furthest = i;
  }
  // No frame between strays too far, so the line's end is enough. Its start is already in `keys`,
  // put there by the caller or by the call for the part before.
  if (furthest == first) return keys.push_back(frames[last]);
  // Splits at the worst frame, and the earlier part goes first to keep the keys in order of time.
  // Values 0, 1, 2, 1, 0 are furthest off at the 2, and as both halves are straight, the keys are
  // 0, 2, 0.
  AddTurningPoints(frames, first, furthest, tolerance, keys);
  AddTurningPoints(frames, furthest, last, tolerance, keys);
}

void AddJumps(const Keys& frames, Keys& keys) {
  for (const auto& frame : frames) {
    const float before = keys.back().value;
    // Repeats the old value at the moment of change, so the timeline holds it and then jumps
    // instead of sliding. Values 0, 0, 1 give the keys 0 at the start, then 0 and 1 both at the
    // third frame's time.
    if (frame.value != before) keys.insert(keys.end(), {{frame.time, before}, frame});
  }
}

SkeletonAnimation ToTimelines(const std::vector<Pose>& poses, float length, const Pose& rest,
                              bool crisp) {
  SkeletonAnimation animation{.duration = length};
  // The first pose is at 0 and the last at the length, so there is one step fewer than poses. At
  // least two poses are needed, which Perform ensures as lengths are above 0.
  const float step = length / static_cast<float>(poses.size() - 1);
  for (uint32_t channel = 0; channel < rest.size(); ++channel) {
    Keys frames;
    for (const Pose& pose : poses) frames.push_back({step * frames.size(), pose[channel]});
    const auto at_rest = [&](const auto& frame) { return frame.value == rest[channel]; };
    // A channel that equals the rest pose in each frame gets no timeline.
    if (std::ranges::all_of(frames, at_rest)) continue;

    Keys keys{frames.front()};
    if (crisp && rest.IsOpacity(channel)) {
      AddJumps(frames, keys);
    } else {
      AddTurningPoints(frames, 0, frames.size() - 1, ToleranceOf(rest, channel), keys);
    }
    animation.timelines.push_back({channel, std::move(keys)});
  }
  return animation;
}

// Switches each slot fully on or off.
Pose Snapped(Pose pose) {
  // The opacities stand at the end of a pose, so this loop leaves the bones alone.
  for (size_t c = pose.OpacityChannel(0); c < pose.size(); ++c) pose[c] = std::round(pose[c]);
  return pose;
}

// A layer swaps slots only while all that it would hide is showing: laughing eyes do not blink.
void AddLayer(const Pose& layer, const Pose& rest, Pose& pose) {
  constexpr float kShowing = 0.5f;
  const size_t first_opacity = pose.OpacityChannel(0);
  bool swaps = true;
  for (size_t c = first_opacity; c < pose.size(); ++c) {
    // An opacity below rest marks a slot that the layer hides. If the pose already has that slot
    // off, the layer's opacities are all skipped, though its bones still move.
    if (layer[c] < rest[c] && pose[c] < kShowing) swaps = false;
  }
  // Adds the layer's difference from rest, so a layer at rest changes nothing: a scale of 1.2
  // under a layer at 1.1 with a rest of 1 becomes 1.3.
  for (size_t c = 0; c < (swaps ? pose.size() : first_opacity); ++c) pose[c] += layer[c] - rest[c];
}

}  // namespace

Choreography::Choreography(const Rig& rig) : rig_(rig), script_(rig.description()) {
  for (const std::string& name : script_.Get("include", std::vector<std::string>{})) {
    const Yaml included = Yaml::Load(script_.place.file.parent_path() / name);
    // `include` is not among these keys, so an included file cannot include others.
    included.ExpectKeys({"start", "always", "poses", "layers", "animations"});
    for (const Yaml& section : included.items) {
      // Sections are added whole and never merged, so each may stand in only one of the files.
      if (script_.Find(section.key)) throw ContentError(section.place, "this is set twice");
      script_.items.push_back(section);
    }
  }
  script_.At("animations").ExpectMap();
}

std::vector<std::string> Choreography::Names() const {
  std::vector<std::string> names;
  for (const Yaml& animation : script_.At("animations").items) names.push_back(animation.key);
  return names;
}

std::vector<SkeletonAnimation> Choreography::BakeAll() const {
  std::vector<PoseCurve> layers;
  for (const std::string& name : script_.Get("always", std::vector<std::string>{})) {
    layers.push_back(ReadCurve(script_.At("layers").At(name), true));
  }
  std::vector<SkeletonAnimation> animations;
  for (const Yaml& entry : script_.At("animations").items) {
    const PoseCurve curve = ReadCurve(entry, false);
    animations.push_back(ToTimelines(Perform(curve, layers), curve.length(),
                                     rig_.skeleton().RestPose(), script_.Get("crisp", false)));
    animations.back().name = entry.key;
  }
  return animations;
}

Pose Choreography::Still(const std::string& name, std::optional<float> time) const {
  const Yaml* animation = script_.At("animations").Find(name);
  if (!animation) throw Error("there is no animation '{}'", name);
  const PoseCurve curve = ReadCurve(*animation, false);
  const std::vector<Pose> frames = Perform(curve, {});
  // Turns the time into a share of the length and takes the nearest frame. At a length of 2 there
  // are 121 frames, and a time of 0.5 gives the share 0.25 and frame 30.
  const float share = time.value_or(animation->Get("still", 0.f)) / curve.length();
  return frames[std::lround(std::clamp(share, 0.f, 1.f) * static_cast<float>(frames.size() - 1))];
}

PoseCurve Choreography::ReadCurve(const Yaml& animation, bool is_layer) const {
  animation.ExpectKeys({"length", "loop", "linear", "still", "keys"});
  const auto length = animation.At("length").As<float>();
  if (length <= 0) throw ContentError(animation.place, "the length is above 0");

  const PoseBook book(rig_, script_.Find("poses"));
  Pose pose = rig_.skeleton().RestPose();
  // A layer begins from the rest pose instead, because AddLayer counts each difference from rest
  // as part of the layer.
  if (const Yaml* start = script_.Find("start"); start && !is_layer) book.Apply(*start, pose);
  PoseCurve curve{{{0, pose}}, animation.Get("loop", is_layer), animation.Get("linear", false)};
  for (const Yaml& key : animation.At("keys").items) {
    const float time = key.KeyAsNumber();
    if (time == 0 && curve.keys.size() == 1) {
      curve.keys.clear();
    } else if (time <= curve.length() || time > length) {
      throw ContentError(key.place, "keys rise from 0 to the length, {}", length);
    }
    book.Apply(key, pose);
    curve.keys.push_back({time, pose});
  }
  // Fills the curve up to its full length: a loop returns to its first pose, and any other curve
  // holds its last.
  if (curve.length() < length) {
    curve.keys.push_back({length, curve.loop ? curve.keys.front().pose : pose});
  }
  return curve;
}

std::vector<Pose> Choreography::Perform(const PoseCurve& curve,
                                        const std::vector<PoseCurve>& layers) const {
  const Pose rest = rig_.skeleton().RestPose();
  const bool crisp = script_.Get("crisp", false);
  // Rounds up, so that frames are never further apart than 1/60: a length of 0.51 gives 31 steps
  // and 32 frames.
  const int steps = static_cast<int>(std::ceil(curve.length() * kFramesPerSecond));
  const auto sample = [crisp](const PoseCurve& source, float share) {
    const Pose pose = source.At(share * source.length());
    return crisp ? Snapped(pose) : pose;
  };
  std::vector<Pose> frames;
  for (int i = 0; i <= steps; ++i) {
    const float share = static_cast<float>(i) / static_cast<float>(steps);
    Pose& pose = frames.emplace_back(sample(curve, share));
    for (const PoseCurve& layer : layers) {
      // Fits a whole number of laps into the animation, so that a looping layer has no break where
      // the animation repeats. A layer of length 2 under a curve of length 5 runs round(2.5) = 3
      // times, a little faster than written.
      const float laps = std::max(std::round(curve.length() / layer.length()), 1.f);
      // fmod starts each lap at 0 again, and the last frame, at share 1, shows the layer's
      // beginning.
      AddLayer(sample(layer, std::fmod(share * laps, 1.f)), rest, pose);
    }
    // Adding layers can push an opacity out of its range of 0 to 1.
    for (size_t c = pose.OpacityChannel(0); c < pose.size(); ++c) {
      pose[c] = std::clamp(pose[c], 0.f, 1.f);
    }
  }
  // Runs once the layers are in, on the complete row of frames, and is given the real time between
  // them, which can be below 1/60.
  AddFollowThrough(rig_, frames, curve.length() / static_cast<float>(steps), curve.loop);
  return frames;
}

}  // namespace glamlet
