/*
 * Draws a step's icon, whose picture depends on type and state. SetItem merely stores the type, so
 * SetType must follow it.
 */
#include "modes/order/order_type_item.h"

#include "foundation/prelude.h"

namespace glamlet {

void OrderTypeItem::Init(Object& obj) {
  UiItemBase::Init(obj);
  Icon = obj.Get<Image>();
  get = Find("get");
}

void OrderTypeItem::SetType(StepState typecase) {
  Icon->SetSprite(UiManager::_instance->LoadSprite(
      fmt::format("{}{}_{}", AssetsPath::OrderTypePath, curtypeid, static_cast<int>(typecase))));
  get->SetActive(typecase == StepState::kDone);
}

}  // namespace glamlet
