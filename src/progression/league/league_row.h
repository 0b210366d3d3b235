// A row of the league, on the main screen and in the league list: it adds a head, a cup, and a
// medal in place of the first three numbers. The template part main/rank_row has all of its
// children.
#pragma once

#include "engine/render/sprite.h"
#include "progression/league/rank_row.h"

namespace glamlet {

// A picture that each league has its own of, such as "icon_trophy_".
SpritePtr LeagueSprite(std::string_view kind, int level);

class LeagueRow : public RankRow {
 public:
  void Init(Object& obj) override;
  void SetItem(const RankPeople& rankPeople) override;

 private:
  Ref<Image> RankNub;  // The medal of one of the first places.
  Ref<Image> icon;
  Ref<Image> rankbei;       // The league's cup,
  Ref<Image> defaultcupbg;  // on a rival's plate
  Ref<Image> isowncupbg;    // or on the player's.
};

}  // namespace glamlet
