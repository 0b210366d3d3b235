// Base of tests that start on the main screen, past the tutorial, and go on into the dressing room.
#pragma once

#include <functional>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/tables/global_excel_data.h"
#include "progression/main/ui_main.h"
#include "services/services_test.h"
#include "wardrobe/dress/dress_data.h"
#include "wardrobe/dress/kept_look.h"
#include "wardrobe/player/player_data.h"
#include "wardrobe/screens/dress_room/dress_panel.h"

namespace glamlet {

class RoomTest : public ServicesTest {
 protected:
  using Item = DressUpExcelItem;

  static constexpr double kTransitionSeconds = 2.5;
  static constexpr char kTabs[] = "DressPanel/panel/DressType/Viewport/Content";
  static constexpr char kCells[] = "DressPanel/panel/ItemScroll/Viewport/Content";

  static void Arrive() {
    GivenSaved({{"guideindex", 6}, {"BeginPlayNub", 2}});
    StartGame();
    desktop().adverts.SetEnding(AdvertEnding::kReward);
    Play(1);
    PassTitle();
    Play(1);
  }

  // As a mode's own screens open it.
  static void Enter(DressPanelType mode) {
    KeptLook::Remember();
    UiMain::Ins().HideAni();
    Data().PanelType = mode;
    DressPanel::Ins().Show();
    Play(1);
  }

  static DressData& Data() { return DressData::Instance(); }
  static Look& Worn() { return Data().GetSpine().GetSpineDressData(); }

  // Changes every row of a table.
  template <class Table>
  static void Edit(LoadedTable<Table>& table, auto change) {
    auto rows = table->items;
    for (auto& row : rows) change(row);
    table.Load(std::move(rows));
  }

  // The first item of that kind. The tables decide which it is.
  static const Item& ItemWhere(const std::function<bool(const Item&)>& matches) {
    for (const Item& item : GlobalExcelData::dressUpExcelData->items) {
      if (matches(item)) return item;
    }
    throw Error("The wardrobe has no such item");
  }
  static const Item& LockedItem() {
    return ItemWhere([](const Item& item) { return item.UnlockType == 1 && item.Show == 1; });
  }

  static void OpenTab(BigEquipType slot) {
    At(kTabs)->child(static_cast<int>(slot) - 1)->Get<Button>()->Click();
  }
  // Opens the item's tab.
  static Ref<Object> CellOf(int item) {
    OpenTab(SlotOf(item));
    const SpritePtr picture =
        UiManager::_instance->LoadSprite(ImageItem::ThumbnailPath(SlotOf(item), item));
    for (const Ref<Object>& cell : At(kCells)->Children()) {
      if (cell->Find<Image>("spr")->sprite() == picture) return cell;
    }
    throw Error("No cell shows item {}", item);
  }
  static void Click(int item) { CellOf(item)->Get<Button>()->Click(); }
  static void Wear(int item) {
    Data().PutUnlockID(item);
    OpenTab(BigEquipType::Body);  // Its cell shows the unlock once it is bound anew.
    if (Worn().at(SlotOf(item)) != item) Click(item);
    Play(0.6);
  }
  // The best piece of the theme for every slot but those of tops and bottoms.
  static void WearTheme(bool (*in_theme)(int item)) {
    std::map<int, const Item*> best;
    for (const Item& item : GlobalExcelData::dressUpExcelData->items) {
      const BigEquipType slot{item.SlotID};
      if (!in_theme(item.id) || slot == BigEquipType::Shirt || slot == BigEquipType::Pants)
        continue;
      if (!best[item.SlotID] || best[item.SlotID]->Score < item.Score) best[item.SlotID] = &item;
    }
    for (const auto& [slot, item] : best) Wear(item->id);
  }

  static void LeaveByBackButton() {
    Tap("DressPanel/leftPanel/backBtn");
    Play(0.5);
    Tap("UiTip/bt_next");
    Play(kTransitionSeconds);
  }
};

}  // namespace glamlet
