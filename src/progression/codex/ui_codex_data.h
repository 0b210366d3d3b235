// What the collection book remembers: which suits are unlocked, and which of those are still new.
#pragma once

#include "engine/core/ordered_map.h"
#include "foundation/framework/single_ton.h"

namespace glamlet {

struct CodexData {
  void SavedFields(auto field) {
    field("id", id);
    field("isUnlock", isUnlock);
    field("isNew", isNew);
  }

  int id = 0;  // The suit.
  bool isUnlock = false;
  bool isNew = true;  // She has not looked at it since she unlocked it.
};

class UiCodexData : public LumoSDK::SingleTon<UiCodexData> {
 public:
  static constexpr char SaveCodexDict[] = "SaveCodexDict";

  // Loads the entries, and adds one for each suit that the save does not know yet.
  void Init();

  // Each throws for an unknown suit.
  const CodexData& GetCodexData(int id) const { return codexDict.at(id); }
  void UnlockCodex(int id);
  void OnShowCodex(int id);

  // Counts as unlocked every suit of which she has all the pieces. Saves nothing.
  void UpdateData();

 private:
  void Save() const;

  OrderedMap<int, CodexData> codexDict;
};

}  // namespace glamlet
