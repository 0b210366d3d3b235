// The keys of the events that the whole game shares. See LumoSDK::EventCenter.
#pragma once

#include <string_view>

namespace glamlet {

enum class CommonEventName {
  UpdateFans = 0,
  UpdateDiamond = 1,
  UpdatePower = 2,
  UpdateRoom = 3,
  UpdatePowerTime = 4,
  UpdateLa = 5,  // Carries the language's index.
  ShowGuide = 7,
  UpdateDressGroup = 8,  // Carries the slot's id.
  UpdateDressItem = 9,   // Carries the item's id.
};

std::string_view NameOf(CommonEventName event);

}  // namespace glamlet
