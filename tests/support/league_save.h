// A saved league for tests, in which every place has one cup more than the next.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/json.h"

namespace glamlet {

// A save past the tutorial, with the player at that place in a league of that size.
inline Json InLeague(int place, int size = 100) {
  Json rows = Json::array();
  for (int i = 1; i <= size; ++i) {
    rows.push_back({{"ranknub", i},
                    {"name", i == place ? "Mira" : "Rival " + std::to_string(i)},
                    {"iconindex", 1},
                    {"cupnub", 200 - i},
                    {"isown", i == place}});
  }
  return {{"guideindex", 6}, {"Trophy", 200 - place}, {"rankPeoples", rows}};
}

}  // namespace glamlet
