// The keys of the events of the dressing room and the solo show. See LumoSDK::EventCenter.
#pragma once

namespace glamlet {

enum class DressEnumType {
  UpdateDressGroup = 100,      // A tab was opened. Carries its BigEquipType.
  AddFans = 101,               // The audience has done something that wins fans.
  OneLiveShowDressBtn = 102,   // It is time to dress for the show.
  PlayBodyDressAni = 105,      // Her look has changed.
  IsOneLiveEnd = 106,          // The look should be put to the level's test again.
  PlayOneLiveEndAction = 107,  // Carries a "MoveAnime" id.
};

}  // namespace glamlet
