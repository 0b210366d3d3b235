/*
 * Shows an item's thumbnail on an image, finding the sprite by a path made from the slot and the
 * id.
 */
#include "wardrobe/avatar/image_item.h"

#include "engine/ui/image.h"
#include "foundation/tables/global_excel_data.h"
#include "foundation/ui/ui_manager.h"
#include "wardrobe/dress/dress_assets_path.h"

namespace glamlet {

ImageItem::ImageItem(Object& ts) : icon(ts.Get<Image>()) { Init(ts); }

void ImageItem::SetItem(int DressId) {
  icon->SetSprite(UiManager::_instance->LoadSprite(ThumbnailPath(SlotOf(DressId), DressId)));
  icon->SetNativeSize();
}

void ImageItem::Clean() { icon = nullptr; }

std::string ImageItem::ThumbnailPath(BigEquipType slot, int id) {
  const int row = static_cast<int>(slot);
  // Slot 3 with the name "hat" and id 42 gives the thumb folder followed by "3_hat/42".
  return fmt::format("{}{}_{}/{}", DressAssetsPath::thumb, row,
                     GlobalExcelData::slotExcelData->GetSlotName(row), id);
}

}  // namespace glamlet
