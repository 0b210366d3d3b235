// The rules that keep every character properly dressed, whatever the player takes off or draws at
// random, and that give every choice a picture.
#pragma once

#include "bake/tables/sheet.h"

namespace glamlet {

class Bake;

void SlotsFitTheDressingRules(Bake& bake, const Sheets& sheets);
void SlotsHaveTabs(Bake& bake, const Sheets& sheets);
void PhotoPosesHavePictures(Bake& bake, const Sheets& sheets);
void MovesShareAPictureOnlyWithTheirLike(Bake& bake, const Sheets& sheets);
void PeopleAreDressed(Bake& bake, const Sheets& sheets);
void RandomLooksAreDressed(Bake& bake, const Sheets& sheets);
void StartingItemsAreTheFirstLook(Bake& bake, const Sheets& sheets);
void ItemsLeaveRoomForSkins(Bake& bake, const Sheets& sheets);
void MostItemsAreFree(Bake& bake, const Sheets& sheets);
void CustomersHaveHeadsOfTheirOwn(Bake& bake, const Sheets& sheets);

}  // namespace glamlet
