/*
 * Joins a person's moves to speech: a move's table row gives both the chance of a line and the
 * list from which one is picked at random.
 */
#include "wardrobe/avatar/move_line.h"

#include "engine/core/random.h"
#include "foundation/tables/cells.h"
#include "foundation/tables/global_excel_data.h"
#include "wardrobe/avatar/spine_peo_ple_item.h"

namespace glamlet {

void SayLineOf(const SpinePeoPleItem& person, int move, Speaker speaker, int offsettype) {
  const std::string& lines = GlobalExcelData::moveAnimeExcelData->Require(move).ChatID;
  UiBubble::Ins().PlayBubbleByPoeple(Random::Pick(Cells::Ints(lines)), person, speaker, offsettype);
}

bool PlayMoveWithLine(SpinePeoPleItem& person, int move, Speaker speaker, int offsettype) {
  // The move comes before the roll, so she makes it even when no line follows.
  const bool started = person.SetAnimation(move, false);
  if (!Random::Chance(GlobalExcelData::moveAnimeExcelData->Require(move).ShowChance)) return false;
  if (started) SayLineOf(person, move, speaker, offsettype);
  return true;
}

}  // namespace glamlet
