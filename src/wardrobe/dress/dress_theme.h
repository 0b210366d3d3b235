// The items that suit a show, and how well a look does against them.
#pragma once

#include <string_view>
#include <vector>

#include "wardrobe/dress/look.h"

namespace glamlet {

class DressTheme {
 public:
  static constexpr int kBonusPerItem = 5;

  // Takes item ids joined by "_".
  explicit DressTheme(std::string_view items);

  bool Has(int item) const;
  int CountIn(const Look& look) const;
  // The points of all that is worn, and the bonus for each item of the theme.
  int Score(const Look& look) const;

 private:
  std::vector<int> items_;
};

}  // namespace glamlet
