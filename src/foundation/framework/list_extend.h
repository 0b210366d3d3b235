// Two ways to put a list into a random order.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/random.h"

namespace glamlet {

class ListExtend {
 public:
  template <class T>
  static std::vector<T>& Shuffle(std::vector<T>& list) {
    for (int i = 0; i < std::ssize(list); ++i) Swap(list, i, Random::Range(0, i + 1));
    return list;
  }
  template <class T>
  static void Swap(std::vector<T>& list, int from, int to) {
    if (from != to) std::swap(list.at(from), list.at(to));
  }
};

class ListExtensions {
 public:
  // Moves the items out of `input`, which is left empty.
  template <class T>
  static std::vector<T> ShuffleList(std::vector<T>& input) {
    std::vector<T> shuffled = std::exchange(input, {});
    ListExtend::Shuffle(shuffled);
    return shuffled;
  }
};

}  // namespace glamlet
