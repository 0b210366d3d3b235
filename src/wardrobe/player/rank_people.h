// One row of a ranking: of the league, or of the outfit of the day.
#pragma once

#include <string>

namespace glamlet {

struct RankPeople {
  void SavedFields(auto field) {
    field("ranknub", ranknub);
    field("name", name);
    field("iconindex", iconindex);
    field("cupnub", cupnub);
    field("isown", isown);
  }
  bool operator==(const RankPeople&) const = default;

  int ranknub = 0;  // The place, from 1.
  std::string name;
  int iconindex = 0;
  int cupnub = 0;
  bool isown = false;  // The player's row.
};

// A name for a rival or a viewer.
std::string RandomName();

}  // namespace glamlet
