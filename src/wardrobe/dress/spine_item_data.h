// One character's look, together with the default look that she can be reset to.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "wardrobe/dress/look.h"

namespace glamlet {

class SpineItemData {
 public:
  Look& GetDressBodyDataDic() { return DressBodyDataDic; }
  // kNoItem also for a slot that the look does not list.
  int GetDressItemID(BigEquipType type) const;
  // For each slot that dressing `type` empties, what is worn there.
  std::vector<int> GetClashID(BigEquipType type) const;

  void PutDressIDForType(BigEquipType type, int id) { DressBodyDataDic[type] = id; }
  // Puts `id` into the slot that the item `dressID` belongs in.
  void PutDressItemID(int dressID, int id) { PutDressIDForType(SlotOf(dressID), id); }

  // Each replaces the whole look.
  void InitBodyData() { InitBodyData(dressStr); }
  void InitBodyData(std::string_view dress) { DressBodyDataDic = ParseLook(dress); }
  void InitBodyData(const Look& dic) { DressBodyDataDic = dic; }

  std::string dressStr;  // The default look, as text.
  Look DressBodyDataDic;
};

}  // namespace glamlet
