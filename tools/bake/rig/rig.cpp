/*
 * Builds the skeleton from its YAML file, bones first, because slots and their weights look bones
 * up by name. An entry whose name holds a * is added once for the left and once for the right.
 * Each bone and slot goes into two lists at once, the engine's data and the extra facts for the
 * bake, and one index serves both, so they must grow together.
 */
#include "bake/rig/rig.h"

#include <algorithm>

#include "bake/rig/layered_drawing.h"

namespace glamlet {
namespace {

// A little more than the largest scale at which she is shown.
constexpr float kUsualDensity = 1.25f;
constexpr float kUsualMixSeconds = 0.1f;

Swing ReadSwing(const Yaml& yaml) {
  yaml.ExpectKeys({"length", "hang", "rate", "limit"});
  // A default Swing supplies what the file leaves out, which keeps those numbers in the struct
  // alone.
  const Swing usual;
  const Swing swing{yaml.Get("length", usual.length), yaml.Get("hang", usual.hang),
                    yaml.Get("rate", usual.rate), yaml.Get("limit", usual.limit)};
  if (std::min(swing.length, swing.rate) <= 0) {
    throw ContentError(yaml.place, "length and rate are above 0");
  }
  return swing;
}

}  // namespace

// For the left, "arm*" looks for a layer "armL" and then for "arm", which is drawn for the right
// and so gets mirrored. A group without a * is found by the first test and is shown unmirrored on
// either side.
std::optional<Layer> RigSlot::LayerIn(const LayeredDrawing& drawing) const {
  if (const std::string own = OnSide(group, side); drawing.layers().contains(own)) {
    return Layer{own};
  }
  const std::string both = OnSide(group, Side::kCentre);
  if (!drawing.layers().contains(both)) return std::nullopt;
  return Layer{both, side == Side::kLeft};
}

// density_ reads description_, so it must stay declared after it in the class.
Rig::Rig(const std::filesystem::path& file)
    : description_(Yaml::Load(file)), density_(description_.Get("density", kUsualDensity)) {
  description_.ExpectKeys({"density", "mix", "bones", "weights", "slots", "include", "crisp",
                           "start", "always", "poses", "layers", "animations"});
  skeleton_.mix_seconds = description_.Get("mix", kUsualMixSeconds);
  for (const Yaml& bone : description_.At("bones").items) {
    for (const Side side : SidesOf(bone.key)) AddBone(bone, side);
  }
  // ReadWeights falls back on the first bone, so there has to be one.
  if (bones_.empty()) throw ContentError(description_.place, "a skeleton needs a bone");

  for (const Yaml& entry : description_.At("slots").items) {
    const std::vector<Yaml> run = entry.AsList();
    if (run.empty()) continue;
    // The first slot's name decides the sides for the whole run, which is added complete for one
    // side before the other: upper* and lower* give upperL, lowerL, upperR, lowerR.
    for (const Side side : SidesOf(run.front().At("name").As<std::string>())) {
      for (const Yaml& slot : run) AddSlot(slot, side);
    }
  }
}

// Bones and slots share this map. That works because a twin depends on nothing but the name's
// pattern.
std::string Rig::Twin(const std::string& name) const {
  return twins_.contains(name) ? twins_.at(name) : name;
}

size_t Rig::BoneIndex(const std::string& name, const Place& place) const {
  const std::optional<size_t> index = skeleton_.FindBone(name);
  if (!index) throw ContentError(place, "there is no bone '{}'", name);
  return *index;
}

size_t Rig::SlotIndex(const std::string& name, const Place& place) const {
  const std::optional<size_t> index = skeleton_.FindSlot(name);
  if (!index) throw ContentError(place, "there is no slot '{}'", name);
  return *index;
}

// A layer counts as shown only if some slot picks it. When a drawing has "armL", "armR" and also
// "arm", the slots of arm* take the first two, and "arm" is an error unless another slot shows it.
void Rig::CheckLayers(const LayeredDrawing& drawing) const {
  std::set<std::string> shown;
  for (const RigSlot& slot : slots_) {
    if (const std::optional<Layer> layer = slot.LayerIn(drawing)) shown.insert(layer->id);
  }
  for (const auto& [id, place] : drawing.layers()) {
    if (!shown.contains(id)) throw ContentError(place, "no slot shows a layer '{}'", id);
  }
  if (shown.empty()) throw ContentError(drawing.file(), "the drawing has no layers");
}

void Rig::AddBone(const Yaml& entry, Side side) {
  entry.ExpectKeys({"at", "parent", "foreshortens", "follows", "swing", "planted"});
  // Only bones added so far can be found, so a parent or leader must stand earlier in the file,
  // and its index is always the lower one. A * in its name takes the side of the bone being added.
  const auto earlier_bone = [&](const Yaml& name) {
    return BoneIndex(OnSide(name.As<std::string>(), side), name.place);
  };
  // Positions are given for the right with y down: (30, 40) puts the right bone at (30, -40) and
  // the left one at (-30, -40).
  BoneData data{.name = NoteName(entry.key, side),
                .pivot = FlipY(entry.At("at").As<Vec2>()) * Vec2(SignOf(side), 1),
                .foreshortens = entry.Get("foreshortens", false)};
  if (const Yaml* parent = entry.Find("parent")) {
    data.parent = static_cast<int>(earlier_bone(*parent));
  }

  RigBone bone{.side = side, .planted = entry.Get("planted", false)};
  if (const Yaml* swing = entry.Find("swing")) bone.swing = ReadSwing(*swing);
  if (const Yaml* follows = entry.Find("follows")) {
    bone.leader = earlier_bone(follows->At("bone"));
    bone.share = follows->Get("share", bone.share);
  }
  // The test for a parent comes first, as the next one uses it as an index.
  if (bone.planted && (data.parent == BoneData::kNoParent ||
                       skeleton_.bones[data.parent].parent == BoneData::kNoParent)) {
    throw ContentError(entry.place, "a planted bone needs two bones above it");
  }
  skeleton_.bones.push_back(std::move(data));
  bones_.push_back(bone);
}

void Rig::AddSlot(const Yaml& entry, Side side) {
  entry.ExpectKeys({"name", "group", "weights", "above", "below", "hidden"});
  const auto name = entry.At("name").As<std::string>();
  RigSlot slot{entry.Get("group", name), side, ReadWeights(entry, side)};
  // Heights grow downwards in a drawing, so "below" sets where the visible part begins and "above"
  // where it ends.
  slot.top = entry.Get("below", slot.top);
  slot.bottom = entry.Get("above", slot.bottom);
  // Called only to throw for a bone that does not exist.
  for (const std::string& bone : slot.weights.Bones()) BoneIndex(bone, entry.place);
  skeleton_.slots.push_back({.name = NoteName(name, side), .hidden = entry.Get("hidden", false)});
  slots_.push_back(std::move(slot));
}

// The name, from "weights" or else the slot's own, is first sought among the file's weight fields
// and then taken as a bone's. A slot that names no weights and matches no bone hangs on the first
// bone. A name given outright gets no such fallback, so AddSlot can report it if it is unknown.
WeightField Rig::ReadWeights(const Yaml& slot, Side side) const {
  const Yaml* named = slot.Find("weights");
  const auto name = (named ? *named : slot.At("name")).As<std::string>();
  const Yaml* fields = description_.Find("weights");
  if (const Yaml* field = fields ? fields->Find(name) : nullptr) return {*field, side};

  const std::string bone = OnSide(name, side);
  return WeightField(named || skeleton_.FindBone(bone) ? bone : skeleton_.bones.front().name);
}

std::string Rig::NoteName(const std::string& pattern, Side side) {
  std::string name = OnSide(pattern, side);
  // For "arm*" on the left this notes armL with armR as its twin, before armR exists; adding the
  // right side notes the reverse. A name without a * becomes its own twin.
  twins_[name] = OnSide(pattern, Opposite(side));
  return name;
}

}  // namespace glamlet
