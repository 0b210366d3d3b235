// A plainer dressing room with a fixed set of tabs and cells, and no locks. No screen opens it yet.
#pragma once

#include <array>

#include "foundation/ui/panel.h"
#include "wardrobe/screens/spare/new_dress_item.h"
#include "wardrobe/screens/spare/new_type_item.h"

namespace glamlet {

class NewDressPanel : public Panel<NewDressPanel, WhenHidden::kKept> {
 public:
  static constexpr auto LoadPath = AssetsPath::NewDressPanel;

  void Init(Object& obj) override;
  void SetShow();
  void Hide() override;

  BigEquipType CurChooseTypeIndex{};  // The open slot.

 private:
  static constexpr size_t kTabs = 14;
  static constexpr size_t kCells = 35;

  void SetChooseTypeIndex(int slot_id);
  void FillCells(int slot_id);
  void UpdateClickDressitem(int item);
  void MarkWorn();

  void Reset();
  void Shuffle();
  void Save();
  void Leave();

  std::array<NewTypeItem, kTabs> TypeItemList;
  std::array<NewDressItem, kCells> CurDressItemList;
  Ref<Object> podium_;  // Lent to her holder while the room is open.
};

}  // namespace glamlet
