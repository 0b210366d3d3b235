// The look of a tab that stands for an outfit slot: its picture, and a second one while it is open.
#pragma once

#include <string_view>

#include "wardrobe/dress/look.h"
#include "wardrobe/dress/selectable_item.h"

namespace glamlet {

class Button;
class CanvasGroup;

class SlotTab : public SelectableItem {
 public:
  void Init(Object& obj) override;

 protected:
  // `folder` holds a pair of pictures for each slot.
  void ShowSlot(BigEquipType slot, std::string_view folder);
  void MarkOpen(bool open);

  Ref<Button> clickBtn;

 private:
  Ref<CanvasGroup> check;
};

}  // namespace glamlet
