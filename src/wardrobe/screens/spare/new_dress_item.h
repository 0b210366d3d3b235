// A cell of NewDressPanel.
#pragma once

#include <optional>

#include "wardrobe/avatar/image_item.h"

namespace glamlet {

class CanvasGroup;

class NewDressItem : public UiItemBase {
 public:
  void Init(Object& obj) override;

  void SetDressItem(int item);
  void Mark(const Look& worn);

 private:
  void ClickSelf();

  // Empty until Init finds the object that it is built on, so SetDressItem must not be called
  // before Init.
  std::optional<ImageItem> imageItem;
  Ref<CanvasGroup> check;
  Ref<CanvasGroup> heart;
  int id = kNoItem;
};

}  // namespace glamlet
