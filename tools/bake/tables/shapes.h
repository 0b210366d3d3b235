// The little language in which foundation/tables/sheets.h says what a cell may hold.
#pragma once

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "bake/tables/sheet.h"

namespace glamlet {

class Bake;

// One cell under examination, and the content that it may refer to.
struct CellCheck {
  void Refuse(std::string reason) const;

  Bake& bake;
  const Sheets& sheets;
  const Place& place;
};

// Refuses whatever is wrong with `text`, which is the whole cell or a piece of it.
using Shape = std::function<void(const std::string& text, const CellCheck& check)>;

namespace shapes {

inline constexpr int kNoLimit = std::numeric_limits<int>::max();

// Plain values.
Shape Any();
Shape Word();  // Anything but an empty text.
Shape Int(int least = -kNoLimit, int most = kNoLimit);
Shape Percent();
Shape Decimal();
Shape HexColor();  // Without the "#".

// References.
Shape Row(std::string sheet);
Shape Term();
Shape Sound();
Shape Picture(std::string pattern);  // Its name below content/art, with {} for the value.
Shape Backdrop(std::string pattern = "bgitem/{}");  // The same, but an opaque picture.
Shape Pictures(std::vector<std::string> patterns);
Shape Skeleton();
Shape Animation();
Shape SkeletonSlot();

// Combinations. `Fields` gives each piece a shape of its own; the others give all pieces one.
Shape Or(std::string literal, Shape otherwise);
Shape Both(Shape first, Shape second);
Shape Fields(std::vector<Shape> fields, char separator = '_');
Shape Joined(char separator, Shape piece, int least = 1, int most = kNoLimit);
Shape List(Shape piece, int least = 1, int most = kNoLimit);    // Joined by "_".
Shape Groups(Shape group, int least = 1, int most = kNoLimit);  // Joined by "&".

// Cells whose later pieces depend on the first.
Shape Look();      // slot_item&slot_item...
Shape ChatLine();  // placement_term_tenths, then x_y_arrow[_rotation] or, placed, just arrow.

}  // namespace shapes
}  // namespace glamlet
