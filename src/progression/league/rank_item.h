// A row of the league list: on the podium, in the scrolling list, or lifted above it. Rows in the
// places that move up wear an arrow.
#pragma once

#include "progression/league/league_row.h"

namespace glamlet {

class RankItem : public LeagueRow {
 public:
  void Init(Object& obj) override;
  void SetItem(const RankPeople& rankPeople) override;

  // An unseen row keeps its room in the list.
  void SetSeen(bool seen);

 private:
  Ref<Object> rankarrow;  // The podium has none.
};

}  // namespace glamlet
