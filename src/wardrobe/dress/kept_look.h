// Looks after the player's own outfit while the solo show or the outfit of the day has her dressed
// anew. Those modes overwrite the saved look, so for as long as they run her own is in the save
// too, and a game that is ended halfway gives it back at the next start.
#pragma once

namespace glamlet {

class KeptLook {
 public:
  static constexpr char kSaveKey[] = "KeptBodyData";

  // Copies what she is wearing into PlayerData::savedress. The mode's button does this.
  static void Remember();
  // A mode calls this before it overwrites the saved look. Calling it again does no harm.
  static void Protect();
  // A mode calls this when it ends with her new outfit kept on. The other ending,
  // UiMain::ResetMainPoeple, does so itself.
  static void Release();
  // At load: makes a look that is still protected the saved look again.
  static void Recover();
};

}  // namespace glamlet
