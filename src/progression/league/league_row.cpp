/*
 * Fills one row of the league table from a RankPeople entry. Init finds the row's widgets, and
 * SetItem then chooses the pictures by three things: whether the place has a medal, the player's
 * league level, and whether the row is her own.
 */
#include "progression/league/league_row.h"

#include "foundation/prelude.h"
#include "foundation/ui/head_sprite.h"
#include "wardrobe/player/player_data.h"

namespace glamlet {

SpritePtr LeagueSprite(std::string_view kind, int level) {
  // The kind "medal_" with level 2 loads the sprite whose path ends in medal_2.
  return UiManager::_instance->LoadSprite(fmt::format("{}{}{}", AssetsPath::RankPath, kind, level));
}

void LeagueRow::Init(Object& obj) {
  RankRow::Init(obj);
  ranknubtext = Find<Text>("ranknubtext");
  name = Find<Text>("name");
  cuptext = Find<Text>("ranknub");
  isown = Find<Image>("ownbg");
  RankNub = Find<Image>("ranknubimg");
  icon = Find<Image>("icon");
  rankbei = Find<Image>("rankbei");
  defaultcupbg = Find<Image>("beibg");
  isowncupbg = Find<Image>("beibgown");
}

void LeagueRow::SetItem(const RankPeople& rankPeople) {
  RankRow::SetItem(rankPeople);
  RankNub->SetActive(has_medal());
  // A short league can put any of the first places in any row of the main screen's table.
  if (has_medal()) RankNub->SetSprite(LeagueSprite("medal_", rankPeople.ranknub));
  ranknubtext->SetActive(!has_medal());
  icon->SetSprite(HeadSprite(rankPeople.iconindex));

  const int level = PlayerData::TrophyCupLev;
  rankbei->SetSprite(LeagueSprite("icon_trophy_", level));
  // Places with a medal get the frame of the current league level, so level 3 gives
  // rank_frm_other_3. The rest share rank_frm_trophy_0 at every level.
  defaultcupbg->SetSprite(has_medal() ? LeagueSprite("rank_frm_other_", level)
                                      : LeagueSprite("rank_frm_trophy_", 0));
  // The two backgrounds exclude each other, so her own row shows isowncupbg and hides the frame
  // chosen above.
  defaultcupbg->SetActive(!rankPeople.isown);
  isowncupbg->SetActive(rankPeople.isown);
}

}  // namespace glamlet
