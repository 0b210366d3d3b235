/*
 * Finds a suit's table row, its items and its card from the suit's id.
 */
#include "wardrobe/dress/suit.h"

#include <fmt/format.h>

#include "foundation/resources/loader.h"
#include "foundation/tables/cells.h"
#include "foundation/tables/global_excel_data.h"
#include "wardrobe/dress/look.h"

namespace glamlet {

const CollectionPeopleExcelItem& SuitRow(int suit) {
  return GlobalExcelData::collectionPeopleExcelData->Require(suit);
}

std::vector<int> SuitPieces(int suit) {
  std::vector<int> pieces = Cells::Ints(SuitRow(suit).DressUp);
  // A cell of "12_-1_30" leaves 12 and 30, so callers get item ids only.
  std::erase(pieces, kNoItem);
  return pieces;
}

SpritePtr SuitPicture(int suit) {
  // The file is named after the id: suit 7 uses 7.png.
  return Loader::LoadAsset<Sprite>(
      fmt::format("Assets/Glamstage/DynamicAssets/Ui/Codex/{}.png", suit));
}

}  // namespace glamlet
