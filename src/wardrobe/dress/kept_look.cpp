/*
 * Passes her outfit from what she wears to PlayerData::savedress, then to a save key of its own,
 * and at load back into the saved look. An empty look under that key means nothing is protected.
 */
#include "wardrobe/dress/kept_look.h"

#include "foundation/framework/ease_use.h"
#include "wardrobe/avatar/spine_peo_ple_item.h"
#include "wardrobe/dress/dress_assets_path.h"
#include "wardrobe/dress/dress_data.h"
#include "wardrobe/player/player_data.h"

namespace glamlet {

void KeptLook::Remember() {
  PlayerData::savedress = DressData::Instance().GetSpine().GetSpineDressData();
}

void KeptLook::Protect() { EaseUse::SetGlobleData(kSaveKey, PlayerData::savedress); }

void KeptLook::Release() { EaseUse::SetGlobleData(kSaveKey, Look()); }

void KeptLook::Recover() {
  const Look kept = EaseUse::GetGlobleData(kSaveKey, Look());
  if (kept.empty()) return;
  EaseUse::SetGlobleData(DressAssetsPath::MainBodyData, kept);
  // Comes last, so the outfit is always under at least one key.
  Release();
}

}  // namespace glamlet
