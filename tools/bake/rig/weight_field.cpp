/*
 * Blends bones over a drawing from a sparse grid: columns at some x, each with bones at some
 * heights. The constructors fill the grid, mirroring columns where needed, and At reads it by
 * blending between two columns and, within each, between two rows. Every column gets at least one
 * stop, and a field without columns is refused, because the lookup cannot deal with an empty map.
 */
#include "bake/rig/weight_field.h"

#include "bake/core/yaml.h"

namespace glamlet {
namespace {

// Calls `visit` with the one or two stops around `position` and the share of each.
template <class Stop, class Visit>
void VisitNearest(const std::map<float, Stop>& stops, float position, Visit visit) {
  // The first stop beyond the position. Before the first stop or past the last, the nearest one
  // counts in full; between stops at 0 and 10, position 4 gives them 0.6 and 0.4.
  const auto next = stops.upper_bound(position);
  if (next == stops.begin()) return visit(next->second, 1.f);
  const auto last = std::prev(next);
  if (next == stops.end() || last->first == position) return visit(last->second, 1.f);
  const float share = (position - last->first) / (next->first - last->first);
  visit(last->second, 1 - share);
  visit(next->second, share);
}

}  // namespace

WeightField::WeightField(const Yaml& description, Side side) {
  description.ExpectKeys({"rows", "columns"});
  if (const Yaml* rows = description.Find("rows")) AddColumn(0, *rows, side);
  if (const Yaml* columns = description.Find("columns")) {
    for (const Yaml& column : columns->items) {
      // A column in the centre may stand for both sides, as its bone names tell. Its x is then
      // multiplied by the sign of each side.
      const std::vector<Side> sides =
          side == Side::kCentre ? SidesOf(column.ToJson().dump()) : std::vector{side};
      for (const Side each : sides) AddColumn(column.KeyAsNumber() * SignOf(each), column, each);
    }
  }
  if (columns_.empty()) throw ContentError(description.place, "give 'rows' or 'columns'");
}

WeightField::Weights WeightField::At(Vec2 point) const {
  Weights weights;
  VisitNearest(columns_, point.x, [&](const Column& column, float across) {
    // The shares multiply: 0.6 across and 0.5 down make 0.3. They are added up because the same
    // bone may hold several corners.
    VisitNearest(column, point.y,
                 [&](const std::string& bone, float down) { weights[bone] += across * down; });
  });
  return weights;
}

// A bone is repeated for each stop that names it.
std::vector<std::string> WeightField::Bones() const {
  std::vector<std::string> bones;
  for (const auto& [x, column] : columns_) {
    for (const auto& [y, bone] : column) bones.push_back(bone);
  }
  return bones;
}

std::set<float> WeightField::RowsBetween(float top, float bottom) const {
  std::set<float> rows{top, bottom};
  for (const auto& [x, column] : columns_) {
    for (const auto& [y, bone] : column) {
      // Weights change their slope at these heights, so a mesh without points there would bend
      // differently from the field.
      if (y > top && y < bottom) rows.insert(y);
    }
  }
  return rows;
}

void WeightField::AddColumn(float x, const Yaml& rows, Side side) {
  Column& column = columns_[x];
  // A bare name holds the whole column. Its height of 0 does not matter, since a lone stop counts
  // everywhere.
  if (rows.items.empty()) column[0] = OnSide(rows.As<std::string>(), side);
  for (const Yaml& row : rows.items) {
    column[row.KeyAsNumber()] = OnSide(row.As<std::string>(), side);
  }
}

}  // namespace glamlet
