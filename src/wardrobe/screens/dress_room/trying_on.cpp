/*
 * Passes each control's change on to the character that DressData holds, and keeps no state of its
 * own. DefaultLook and RandomLook depend on their order: the stored look changes first, and
 * DressBody then puts it on her.
 */
#include "wardrobe/screens/dress_room/trying_on.h"

#include "wardrobe/avatar/spine_peo_ple_item.h"
#include "wardrobe/dress/dress_data.h"
#include "wardrobe/dress/dress_tools.h"
#include "wardrobe/player/fitment_ad_data.h"
#include "wardrobe/screens/dress_room/room_rules.h"

namespace glamlet {
namespace {

constexpr int kReactionChance = 20;

SpinePeoPleItem& Her() { return DressData::Instance().GetSpine(); }

}  // namespace

void TryingOn::StandOn(Object& podium) {
  podium.SetParent(*Her().trans);
  podium.SetSiblingIndex(0);
}

void TryingOn::Skin(int color) {
  DressTools::PlayBodyAction(kReactionChance);
  Her().SetColor(color);
  Her().SetColorData(color);
}

void TryingOn::PutOn(int item) {
  // Pieces framed in close-up bring no reaction, while a change of skin may bring one whatever the
  // framing.
  if (FramingFor(SlotOf(item)) == Framing::kFullBody) DressTools::PlayBodyAction(kReactionChance);
  Her().TakeOn(item, /*isSave=*/true);
}

void TryingOn::TakeOff(int item) { Her().TakeOff(item); }

void TryingOn::DefaultLook() {
  FitmentADData::Instance().PlayResetInterAD();
  Her().ClearAllSlotData();
  Her().DressBody();
}

void TryingOn::RandomLook() {
  FitmentADData::Instance().PlayRandomInterAD();
  DressData::Instance().RandomBodyData();
  Her().DressBody();
}

void TryingOn::BackToSavedLook() { Her().DressBody(DressData::Instance().MainBodyDataDic); }

}  // namespace glamlet
