// The league's rules. The rivals are made up, and gain cups only when the player does.

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/wall_clock.h"
#include "foundation/tables/global_excel_data.h"
#include "wardrobe/player/player_data.h"

namespace glamlet {
namespace {

constexpr int kRivalHeads = 15;
// Together with the kPromotionPlaces rows that are kept, this makes 20 + 80 = 100.
constexpr int kNewRivalsAfterPromotion = 80;

const RankingExcelItem& CurrentLeague() {
  return GlobalExcelData::rankingExcelData->Require(PlayerData::TrophyCupLev);
}

// Rivals' cups are set relative to the player's present Trophy. The rows are appended unsorted
// with place 0, so SortAndNumber must follow.
void AddRivals(int count) {
  const RankingExcelItem& league = CurrentLeague();
  for (int i = 0; i < count; ++i) {
    PlayerData::rankPeoples.push_back(
        {.name = RandomName(),
         .iconindex = Random::Range(1, kRivalHeads + 1),
         .cupnub = PlayerData::Trophy + Random::Range(league.MinTrophy, league.MaxTrophy)});
  }
}

// The player wins ties.
void SortAndNumber() {
  // In descending order the pair (50, true) precedes (50, false). Being stable, the sort lets
  // rivals with equal cups keep their order.
  std::ranges::stable_sort(PlayerData::rankPeoples, std::greater(),
                           [](const RankPeople& row) { return std::pair(row.cupnub, row.isown); });
  int place = 0;
  for (RankPeople& row : PlayerData::rankPeoples) row.ranknub = ++place;
}

}  // namespace

// The pointer goes into rankPeoples, so adding or sorting rows can make it dangle or point at
// someone else.
RankPeople* PlayerData::OwnRank() {
  const auto own = std::ranges::find_if(rankPeoples, &RankPeople::isown);
  return own == rankPeoples.end() ? nullptr : &*own;
}

void PlayerData::InitFiretRankList() {
  // Leaves one place for the player's own row.
  AddRivals(CurrentLeague().PeopleNumber - 1);
  rankPeoples.push_back({.name = name, .iconindex = iconindex, .cupnub = Trophy, .isown = true});
  SortAndNumber();
}

void PlayerData::InitRankPoeple() {
  if (rankPeoples.empty()) InitFiretRankList();
}

void PlayerData::CheckNeedChance() {
  RankPeople* own = OwnRank();
  // Equal cups mean that Trophy has not moved since the last call, so repeating the call gives the
  // rivals no second chance.
  if (!own || own->cupnub == Trophy) return;
  own->cupnub = Trophy;
  // Must be read before the sort, which renumbers the rows and may leave `own` pointing at a
  // rival.
  LastRank = own->ranknub;

  const int chance = CurrentLeague().Chance;
  for (RankPeople& row : rankPeoples) {
    if (!row.isown && Random::Chance(chance)) ++row.cupnub;
  }
  SortAndNumber();
}

void PlayerData::UpdateRankOwnName() {
  if (RankPeople* own = OwnRank()) own->name = name;
}

bool PlayerData::CheckUpRank() {
  // Stores the new time before any return, so the day's test is used up whatever the answer.
  const DateTime last_test = std::exchange(CurPlayData, WallClock::Now());
  if (last_test.Date() == CurPlayData.Date() || rankPeoples.empty()) return false;

  const RankPeople* own = OwnRank();
  // Place 20 passes and 21 does not. A missing row does not hold her back.
  if ((own && own->ranknub > kPromotionPlaces) || TrophyCupLev >= kTopLeague) return false;
  ++TrophyCupLev;
  LastRank = kNoRank;
  return true;
}

void PlayerData::UpRankPoeple() {
  // Relies on the order that SortAndNumber left: the best 20 stay, and CheckUpRank lets her row
  // through only from among them.
  if (std::ssize(rankPeoples) > kPromotionPlaces) rankPeoples.resize(kPromotionPlaces);
  AddRivals(kNewRivalsAfterPromotion);
  SortAndNumber();
}

}  // namespace glamlet
