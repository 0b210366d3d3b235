#include "wardrobe/avatar/move_line.h"

#include "engine/core/random.h"
#include "foundation/tables/cells.h"
#include "foundation/tables/global_excel_data.h"
#include "wardrobe/avatar/spine_peo_ple_item.h"

namespace glamlet {

bool PlayMoveWithLine(SpinePeoPleItem& person, int move, Speaker speaker) {
  const MoveAnimeExcelItem& row = GlobalExcelData::moveAnimeExcelData->Require(move);
  const bool started = person.SetAnimation(move, false);
  if (!Random::Chance(row.ShowChance)) return false;
  if (started) {
    UiBubble::Ins().PlayBubbleByPoeple(Random::Pick(Cells::Ints(row.ChatID)), person, speaker, 0);
  }
  return true;
}

}  // namespace glamlet
