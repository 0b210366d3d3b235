/*
 * Builds a tab for each slot row once, and then fills a single grid for whichever slot is open.
 * ShowSlot picks the ids and FillGrid fits the cells to them; the marks are refreshed only after
 * that, when the cells hold their new ids.
 */
#include "wardrobe/screens/dress_room/wardrobe_tray.h"

#include "foundation/prelude.h"
#include "wardrobe/dress/dress_assets_path.h"
#include "wardrobe/screens/dress_room/dress_item_pool.h"
#include "wardrobe/screens/dress_room/room_rules.h"

namespace glamlet {
namespace {

constexpr float kScrollBackSeconds = 0.1f;

}  // namespace

void WardrobeTray::Init(Object& obj) {
  UiItemBase::Init(obj);
  TypeScroll = Find<ScrollView>("DressType");
  ItemScroll = Find<ScrollView>("ItemScroll");
  InitScroll();
}

void WardrobeTray::InitScroll() {
  for (int slot = 1; slot <= std::ssize(GlobalExcelData::slotExcelData->items); ++slot) {
    const Ref<Object> typeItem =
        UiManager::_instance->LoadItem(DressAssetsPath::TypeItem, TypeScroll->content());
    // Each tab binds its own address to its button when it is built, so it must not move
    // afterwards. A deque leaves its elements in place as it grows at the end; a vector would not.
    DressData::Instance().PutTypeItem(tabs_.emplace_back(*typeItem, BigEquipType{slot}));
  }
  DressItemPool::Instance().pool().setMtrans(*ItemScroll->content());
}

void WardrobeTray::ShowSlot(BigEquipType slot) {
  slot == BigEquipType::Body ? UpdateBodyDressGroup() : UpdateOtherDressGroup(slot);
  DressData::Instance().UpdateTypeItem();
  DressData::Instance().UpdateDressItemSelect();
  MoveTo(ItemScroll->content(), {0, 0}, kScrollBackSeconds, Space::kAnchored);
}

void WardrobeTray::UpdateBodyDressGroup() {
  std::vector<int> colors;
  for (const ColorExcelItem& row : GlobalExcelData::colorExcelData->items) colors.push_back(row.id);
  FillGrid(colors);
}

void WardrobeTray::UpdateOtherDressGroup(BigEquipType slot) {
  DressData& data = DressData::Instance();
  FillGrid(ArrangeItems(data.DressItemDataDic[slot], data.PanelType));
}

void WardrobeTray::FillGrid(const std::vector<int>& ids) {
  for (int i = 0; i < std::ssize(ids); ++i) {
    // Cells on show are reused: with 8 cells and 5 ids, the first 5 are filled again and 3 go back
    // to the pool, while 10 ids would take 2 more from it.
    if (i < std::ssize(cells_)) {
      cells_[i]->Clean();
      cells_[i]->InitItem(cells_[i]->object(), ids[i], i);
    } else {
      cells_.push_back(DressItemPool::Instance().Get(ids[i], i));
    }
  }
  RemoveOverItem(ids.size());

  auto& listed = DressData::Instance().TargetDressList;
  // Rebuilt after the surplus has gone, so that it names no cell that is back in the pool.
  listed.clear();
  for (const auto& cell : cells_) listed.emplace_back(*cell);
}

void WardrobeTray::RemoveOverItem(size_t count) {
  for (; cells_.size() > count; cells_.pop_back()) {
    DressItemPool::Instance().Remove(std::move(cells_.back()));
  }
}

}  // namespace glamlet
