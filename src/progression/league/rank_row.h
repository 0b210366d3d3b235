// What the rows of all rankings share: a place, a name and a number, with the player's own row
// picked out. A kind of row finds the four children in its Init.
#pragma once

#include "foundation/ui/ui_item_base.h"
#include "wardrobe/player/rank_people.h"

namespace glamlet {

class Image;
class Text;

class RankRow : public UiItemBase {
 public:
  static constexpr int kMedalPlaces = 3;

  // Shows the row, filled with this record.
  virtual void SetItem(const RankPeople& rankPeople);

  RankPeople CurrankPeople;
  Ref<Image> isown;  // The highlight of the player's row.

 protected:
  bool has_medal() const { return CurrankPeople.ranknub <= kMedalPlaces; }

  Ref<Text> ranknubtext;
  Ref<Text> name;
  Ref<Text> cuptext;
};

}  // namespace glamlet
