// Says for every point of a drawing which bones hold it, and how firmly: a gradient of bones down
// the rows, blended from column to column.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "bake/rig/side.h"
#include "engine/core/geometry.h"

namespace glamlet {

struct Yaml;

class WeightField {
 public:
  using Weights = std::map<std::string, float>;  // By bone; they add up to 1.

  // Everything is held by the one bone.
  explicit WeightField(const std::string& bone) : columns_{{0, {{0, bone}}}} {}
  // For a slot in the centre, columns that name bones with * stand on both sides.
  WeightField(const Yaml& description, Side side);

  // `point` is in the drawing's coordinates. The result has at most four bones.
  Weights At(Vec2 point) const;
  std::vector<std::string> Bones() const;
  // The heights at which a mesh needs a row of points: the two given, and the rows between them.
  std::set<float> RowsBetween(float top, float bottom) const;

 private:
  using Column = std::map<float, std::string>;

  void AddColumn(float x, const Yaml& rows, Side side);

  std::map<float, Column> columns_;
};

}  // namespace glamlet
