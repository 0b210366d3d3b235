/*
 * Dresses a tab with its slot's two pictures and shows the second through the alpha of "check".
 */
#include "wardrobe/screens/dress_room/slot_tab.h"

#include "foundation/prelude.h"

namespace glamlet {

void SlotTab::Init(Object& obj) {
  SelectableItem::Init(obj);
  check = Find<CanvasGroup>("check");
  clickBtn = obj.Get<Button>();
}

void SlotTab::ShowSlot(BigEquipType slot, std::string_view folder) {
  const SlotExcelItem& row = SlotRow(slot);
  const std::string picture = fmt::format("{}{}_{}", folder, row.id, row.SlotName);
  Find<Image>("bg")->SetSprite(UiManager::_instance->LoadSprite(picture));
  Find<Image>("check")->SetSprite(UiManager::_instance->LoadSprite(picture + "_sel"));
}

void SlotTab::MarkOpen(bool open) {
  // An alpha of 0 means that the tab was closed, so refreshing an open tab doesn't replay the
  // animation.
  if (open && check->alpha() == 0) Find<Animator>("check")->Play("Chosen");
  check->SetAlpha(open ? 1 : 0);
}

}  // namespace glamlet
