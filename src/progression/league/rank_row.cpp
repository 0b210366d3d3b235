/*
 * Fills a ranking row and colours its texts: a rival gets dark ink and a clear outline, the player
 * white ink and an outline that depends on her place.
 */
#include "progression/league/rank_row.h"

#include "foundation/prelude.h"

namespace glamlet {
namespace {

constexpr Color kRivalInk = Color::FromBytes(67, 67, 67);
constexpr Color kOwnOutline = Color::FromBytes(97, 91, 176);
constexpr Color kOwnMedalOutlines[RankRow::kMedalPlaces] = {
    Color::FromBytes(204, 109, 16), Color::FromBytes(64, 90, 144), Color::FromBytes(156, 58, 9)};

void Paint(Text& text, const RankPeople& row) {
  const bool has_medal = row.ranknub >= 1 && row.ranknub <= RankRow::kMedalPlaces;
  // The range check guards the index: place 2 takes kOwnMedalOutlines[1], while place 0 or 4 falls
  // back to kOwnOutline.
  const Color own_outline = has_medal ? kOwnMedalOutlines[row.ranknub - 1] : kOwnOutline;
  text.SetColor(row.isown ? kWhite : kRivalInk);
  text.SetOutlineColor(row.isown ? own_outline : kClear);
}

}  // namespace

void RankRow::SetItem(const RankPeople& rankPeople) {
  Show();
  // Stored before the painting, since has_medal() below reads CurrankPeople.
  CurrankPeople = rankPeople;
  ranknubtext->SetNumber(rankPeople.ranknub);
  name->SetText(rankPeople.name);
  cuptext->SetNumber(rankPeople.cupnub);

  isown->SetActive(rankPeople.isown);
  Paint(*name, rankPeople);
  Paint(*cuptext, rankPeople);
  if (!rankPeople.isown || !has_medal()) Paint(*ranknubtext, rankPeople);
}

}  // namespace glamlet
