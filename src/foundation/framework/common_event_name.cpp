/*
 * Turns an event's key into its name, as a view of a string literal that stays valid for the whole
 * run.
 */
#include "foundation/framework/common_event_name.h"

namespace glamlet {

std::string_view NameOf(CommonEventName event) {
  switch (event) {
    case CommonEventName::UpdateFans:
      return "UpdateFans";
    case CommonEventName::UpdateDiamond:
      return "UpdateDiamond";
    case CommonEventName::UpdatePower:
      return "UpdatePower";
    case CommonEventName::UpdateRoom:
      return "UpdateRoom";
    case CommonEventName::UpdatePowerTime:
      return "UpdatePowerTime";
    case CommonEventName::UpdateLa:
      return "UpdateLa";
    case CommonEventName::ShowGuide:
      return "ShowGuide";
    case CommonEventName::UpdateDressGroup:
      return "UpdateDressGroup";
    case CommonEventName::UpdateDressItem:
      return "UpdateDressItem";
  }
  // Reached by a number without an enumerator, such as 6, which the enum skips. With no default
  // above, compilers can warn of an unhandled event.
  return "?";
}

}  // namespace glamlet
