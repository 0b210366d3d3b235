/*
 * Refills a league row, undoes any earlier SetSeen(false), and shows the arrow for places up to
 * kPromotionPlaces where the template has one.
 */
#include "progression/league/rank_item.h"

#include "engine/ui/canvas_group.h"
#include "wardrobe/player/player_data.h"

namespace glamlet {

void RankItem::Init(Object& obj) {
  LeagueRow::Init(obj);
  rankarrow = obj.TryFind("rankarrow");
}

void RankItem::SetItem(const RankPeople& rankPeople) {
  LeagueRow::SetItem(rankPeople);
  SetSeen(true);
  if (rankarrow) rankarrow->SetActive(rankPeople.ranknub <= PlayerData::kPromotionPlaces);
}

void RankItem::SetSeen(bool seen) { _obj->GetOrAdd<CanvasGroup>()->SetAlpha(seen ? 1 : 0); }

}  // namespace glamlet
