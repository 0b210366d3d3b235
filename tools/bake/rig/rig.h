// A skeleton as its YAML file describes it: bones, and slots with the layer that each shows and
// how that bends. docs/skeletons.md describes the file.
#pragma once

#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bake/core/yaml.h"
#include "bake/rig/weight_field.h"
#include "engine/skeleton/skeleton_data.h"

namespace glamlet {

class LayeredDrawing;

// How a bone that nobody animates hangs and swings.
struct Swing {
  float length = 300;  // Of the pendulum: a longer one is thrown about less.
  float hang = 1;      // 1 settles straight down, 0 in line with the parent.
  float rate = 1.5f;   // Swings a second.
  float limit = 0;     // Degrees from the parent; 0 for none.
};

struct RigBone {
  Side side = Side::kCentre;
  std::optional<size_t> leader;  // It turns by `share` of this bone's turn.
  float share = 1;
  std::optional<Swing> swing;
  bool planted = false;  // The two bones above it turn and stretch to keep it where it is put.
};

// A top-level element of a drawing, as one slot shows it.
struct Layer {
  std::string id;
  bool mirrored = false;
};

struct RigSlot {
  // The layer drawn for its own side, else the one drawn for both; nothing when there is neither.
  std::optional<Layer> LayerIn(const LayeredDrawing& drawing) const;

  std::string group;  // May hold a *.
  Side side;
  WeightField weights;
  // It shows what lies between these heights of the drawing.
  float top = std::numeric_limits<float>::lowest();
  float bottom = std::numeric_limits<float>::max();
};

class Rig {
 public:
  // Throws ContentError.
  explicit Rig(const std::filesystem::path& file);

  const Yaml& description() const { return description_; }
  std::string Fingerprint() const { return description_.ToJson().dump(); }
  // With no attachments and no animations. bones() and slots() are in its order.
  const SkeletonData& skeleton() const { return skeleton_; }
  const std::vector<RigBone>& bones() const { return bones_; }
  const std::vector<RigSlot>& slots() const { return slots_; }
  // Pixels per drawing unit in the game.
  float density() const { return density_; }

  // The bone's or slot's counterpart on the other side; its own name when it has none.
  std::string Twin(const std::string& name) const;
  // These throw ContentError, at `place`, for an unknown name.
  size_t BoneIndex(const std::string& name, const Place& place) const;
  size_t SlotIndex(const std::string& name, const Place& place) const;
  // Throws ContentError when no slot shows one of the drawing's layers.
  void CheckLayers(const LayeredDrawing& drawing) const;

 private:
  void AddBone(const Yaml& entry, Side side);
  void AddSlot(const Yaml& entry, Side side);
  WeightField ReadWeights(const Yaml& slot, Side side) const;
  std::string NoteName(const std::string& pattern, Side side);

  Yaml description_;
  SkeletonData skeleton_;
  std::vector<RigBone> bones_;
  std::vector<RigSlot> slots_;
  std::map<std::string, std::string> twins_;
  float density_;
};

// Drawings have y pointing down, skeletons up.
inline Vec2 FlipY(Vec2 point) { return {point.x, -point.y}; }

}  // namespace glamlet
