// The thumbnail of an item, wherever a screen shows one.
#pragma once

#include <string>

#include "foundation/ui/ui_item_base.h"
#include "wardrobe/dress/look.h"

namespace glamlet {

class Image;

class ImageItem : public UiItemBase {
 public:
  // `ts` carries the image.
  explicit ImageItem(Object& ts);

  // Shows the thumbnail at its own size.
  void SetItem(int DressId);
  // Forgets the image, and so can show nothing more.
  void Clean();

  // For UiManager::LoadSprite. In the Body slot, `id` is a skin colour.
  static std::string ThumbnailPath(BigEquipType slot, int id);

 private:
  Ref<Image> icon;
};

}  // namespace glamlet
