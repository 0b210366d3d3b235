// The lower part of the dressing room: a tab for each outfit slot, and the cells of the open one.
#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "wardrobe/screens/dress_room/dress_item.h"
#include "wardrobe/screens/dress_room/type_item.h"

namespace glamlet {

class ScrollView;

class WardrobeTray : public UiItemBase {
 public:
  void Init(Object& obj) override;

  // Fills the grid for the slot, and scrolls back to its top.
  void ShowSlot(BigEquipType slot);

 private:
  void InitScroll();
  void UpdateBodyDressGroup();
  void UpdateOtherDressGroup(BigEquipType slot);
  void FillGrid(const std::vector<int>& ids);
  void RemoveOverItem(size_t count);

  Ref<ScrollView> TypeScroll;
  Ref<ScrollView> ItemScroll;
  std::deque<TypeItem> tabs_;
  std::vector<std::unique_ptr<DressItem>> cells_;
};

}  // namespace glamlet
