/*
 * Keeps one saved entry per suit in the table and marks it as unlocked or looked at. Init must run
 * before the lookups, since they throw for an id without an entry.
 */
#include "progression/codex/ui_codex_data.h"

#include <algorithm>

#include "foundation/framework/ease_use.h"
#include "foundation/tables/global_excel_data.h"
#include "wardrobe/dress/dress_data.h"
#include "wardrobe/dress/suit.h"

namespace glamlet {

void UiCodexData::Init() {
  codexDict = EaseUse::GetGlobleData(SaveCodexDict, OrderedMap<int, CodexData>());
  const size_t loaded = codexDict.size();
  for (const auto& suit : GlobalExcelData::collectionPeopleExcelData->items) {
    // Indexing creates an absent entry with its defaults, locked and new, and leaves the flags of
    // a loaded one alone.
    codexDict[suit.id].id = suit.id;
  }
  if (codexDict.size() != loaded) Save();
}

void UiCodexData::UnlockCodex(int id) {
  codexDict.at(id).isUnlock = true;
  Save();
}

void UiCodexData::OnShowCodex(int id) {
  CodexData& entry = codexDict.at(id);
  // A locked suit stays new, so its mark can appear once it is unlocked.
  if (!entry.isUnlock) return;
  entry.isNew = false;
  Save();
}

void UiCodexData::UpdateData() {
  const auto is_owned = [](int item) { return DressData::Instance().GetUnlockID(item); };
  for (const auto& suit : GlobalExcelData::collectionPeopleExcelData->items) {
    if (std::ranges::all_of(SuitPieces(suit.id), is_owned)) codexDict.at(suit.id).isUnlock = true;
  }
}

void UiCodexData::Save() const { EaseUse::SetGlobleData(SaveCodexDict, codexDict); }

}  // namespace glamlet
