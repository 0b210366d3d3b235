// The source of all randomness, so that one seed replays a game exactly.
#pragma once

#include <cstdint>
#include <iterator>

#include "engine/core/error.h"

namespace glamlet {

class Random {
 public:
  static void Seed(uint32_t seed);

  // From `min` up to but not including `max`; `min` when the range is empty.
  static int Range(int min, int max);
  // True `percent` times out of a hundred.
  static bool Chance(int percent) { return Range(0, 100) < percent; }
  template <class List>
  static auto Pick(const List& list) {
    if (std::empty(list)) throw Error("Cannot pick from an empty list");
    return list[Range(0, static_cast<int>(std::size(list)))];
  }

  // For particles and other decoration. It has a generator of its own, so that a new sparkle does
  // not change who wins a seeded game.
  static float Cosmetic(float min, float max);
};

}  // namespace glamlet
