/*
 * Keeps the state of the dressing room: the main look, the unlocked items, the score and the lists
 * behind the panel. The look being edited lives in the character's spineData, and MainBodyDataDic
 * is a copy that changes when SyscDataForMain or SaveDressBody takes it over. Init loads what was
 * saved, and SetSpine must name a character before anything reads the worn look. Scores compare
 * that look with the theme of the current level or of the day.
 */
#include "wardrobe/dress/dress_data.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/wall_clock.h"
#include "foundation/framework/ease_use.h"
#include "foundation/tables/cells.h"
#include "foundation/tables/constants.h"
#include "foundation/tables/global_excel_data.h"
#include "wardrobe/avatar/spine_peo_ple_item.h"
#include "wardrobe/dress/dress_assets_path.h"
#include "wardrobe/dress/kept_look.h"
#include "wardrobe/dress/selectable_item.h"
#include "wardrobe/dress/suit.h"
#include "wardrobe/player/fitment_ad_data.h"
#include "wardrobe/player/player_data.h"

namespace glamlet {
namespace {

constexpr int kFirstLookPerson = 10000;
constexpr int kDaysInRotation = 7;
constexpr int kBaseFans = 5;
constexpr int kEvenOdds = 50;
constexpr int kWindfallChance = 20;
constexpr int kWindfallLeast = 50;
constexpr int kWindfallLimit = 100;
constexpr Constant kRandomLookLists[] = {Constant::kRandomLookSlots1, Constant::kRandomLookSlots2,
                                         Constant::kRandomLookSlots3};

DressTheme LevelTheme() { return DressTheme(DressData::GetLevelItem().DressupID); }
DressTheme TodaysTheme() { return DressTheme(DressData::GetOOTDItem().DressupID); }

bool Fits(BigEquipType slot, int item) {
  // The Body entry holds a colour id, so it is looked up among the colours and, unlike the other
  // slots, may not be empty.
  if (slot == BigEquipType::Body) return GlobalExcelData::colorExcelData->Find(item) != nullptr;
  return item == kNoItem || SlotOf(item) == slot;
}

// A saved look may name a piece that the tables no longer have. Without it she might be half
// dressed, so she changes into her first look.
void MendLook(Look& look) {
  const Look first = LookOf(kFirstLookPerson);
  const auto is_sound = [&](const Look::value_type& worn) {
    return first.contains(worn.first) && Fits(worn.first, worn.second);
  };
  // Equal sizes, with each slot also found in the first look, mean that both have exactly the same
  // slots.
  if (look.size() == first.size() && std::ranges::all_of(look, is_sound)) return;
  Log::Error("The saved look makes no sense: using her first one");
  look = first;
}

}  // namespace

void DressData::Init() {
  savePhotoID = EaseUse::GetGlobleData(DressAssetsPath::SavePhotoID, 0);
  UnlockList = EaseUse::GetGlobleData(DressAssetsPath::UnlockDressList, std::vector<int>());
  KeptLook::Recover();
  MainBodyDataDic = EaseUse::GetGlobleData(DressAssetsPath::MainBodyData, Look());
  if (MainBodyDataDic.empty()) InitBodyData();
  // A mended look stays in memory only, until SaveDressBody writes the worn one.
  MendLook(MainBodyDataDic);
}

void DressData::SetSpine(SpinePeoPleItem& character) { character_ = character; }

// Needs a character from SetSpine that still exists.
SpinePeoPleItem& DressData::GetSpine() const { return *character_; }

const Look& DressData::WornLook() const { return GetSpine().GetSpineDressData(); }

void DressData::InitBodyData() { MainBodyDataDic = LookOf(kFirstLookPerson); }

void DressData::SyscDataForMain() { MainBodyDataDic = WornLook(); }

void DressData::SaveDressBody() {
  SyscDataForMain();
  EaseUse::SetGlobleData(DressAssetsPath::MainBodyData, MainBodyDataDic);
}

void DressData::PutUnlockID(int id) {
  // Keeps the list free of duplicates and spares a write for an item that she already has.
  if (GetUnlockID(id)) return;
  UnlockList.push_back(id);
  EaseUse::SetGlobleData(DressAssetsPath::UnlockDressList, UnlockList);
}

bool DressData::GetUnlockID(int id) const { return std::ranges::count(UnlockList, id) > 0; }

void DressData::SaveSuitID(int suitID) {
  for (const int item : SuitPieces(suitID)) PutUnlockID(item);
}

const LiveQuestExcelItem& DressData::GetLevelItem(bool /*isReset*/) {
  return GlobalExcelData::liveQuestExcelData->Require(PlayerData::OneLevel);
}

const OOTDExcelItem& DressData::GetOOTDItem(bool /*isReset*/) {
  return GlobalExcelData::oOTDExcelData->Require(TodaysRow());
}

// The result runs from 1 to 7: day 6 gives row 7, day 7 gives row 1 and day 31 gives row 4.
int DressData::TodaysRow() { return WallClock::Now().day % kDaysInRotation + 1; }

bool DressData::isGlamstage(int dressID) { return LevelTheme().Has(dressID); }

bool DressData::isOOtdDress(int dressID) { return TodaysTheme().Has(dressID); }

int DressData::GetDressScore(int dressID) {
  return GlobalExcelData::dressUpExcelData->GetScore(dressID);
}

// This and isOotdSource write the same `score`, so it holds the result of whichever ran last;
// isGameOver also sets it.
int DressData::isGameOverSource() { return score = LevelTheme().Score(WornLook()); }

int DressData::isOotdSource() { return score = TodaysTheme().Score(WornLook()); }

bool DressData::isGameOver() { return isGameOverSource() >= GetLevelItem().Request; }

// Three items that suit the level's theme make 5 + 3 = 8 fans.
void DressData::GetDressFans() { fansNum = kBaseFans + GetGoodDressNum(); }

int DressData::GetGoodDressNum() const { return LevelTheme().CountIn(WornLook()); }

void DressData::RandomBodyData() {
  GetSpine().spineData.InitBodyData(RandomLook(static_cast<int>(WornLook().size())));
}

Look DressData::RandomLook(int slot_count) const {
  Look look;
  // Slots count from 1, and each gets an entry even if it stays empty, so the new look has as many
  // slots as the worn one.
  for (int slot = 1; slot <= slot_count; ++slot) look[BigEquipType{slot}] = kNoItem;

  const auto fill = [&](BigEquipType slot) {
    // Slots in the lists that lie beyond `slot_count` are not found and are passed over.
    if (int* item = look.Find(slot)) *item = RandomBodyData(slot, false);
  };
  for (const int slot : ConstantInts(Random::Pick(kRandomLookLists))) fill(BigEquipType{slot});
  for (const int slot : ConstantInts(Constant::kRandomLookExtraSlots)) {
    // Each extra slot has its own roll, so none, some or all of them may be filled.
    if (Random::Chance(kEvenOdds)) fill(BigEquipType{slot});
  }
  return look;
}

int DressData::RandomBodyData(BigEquipType type, bool isAll) const {
  std::vector<int> candidates;
  if (type == BigEquipType::Body) {
    for (const ColorExcelItem& skin : GlobalExcelData::colorExcelData->items) {
      if (skin.IsRandomColor) candidates.push_back(skin.id);
    }
  } else {
    for (const DressUpExcelItem& item : GlobalExcelData::dressUpExcelData->items) {
      if (BigEquipType{item.SlotID} != type || item.Show != kAlwaysShown) continue;
      // `isAll` lifts the need to own an item, but not the need for it to be always shown.
      if (isAll || item.UnlockType == kFree || GetUnlockID(item.id)) candidates.push_back(item.id);
    }
  }
  return candidates.empty() ? kNoItem : Random::Pick(candidates);
}

std::vector<const DressUpExcelItem*> DressData::OfferedItems() {
  const bool hides_flagged = FitmentADData::GetShopIPType() == "0";
  std::vector<const DressUpExcelItem*> offered;
  for (const DressUpExcelItem& item : GlobalExcelData::dressUpExcelData->items) {
    // An item is left out only when the shop type is "0" and its flag is 1. The pointers lead into
    // the table, which must outlive the lists.
    if (!hides_flagged || item.IPDressup != 1) offered.push_back(&item);
  }
  return offered;
}

void DressData::InitDressItemUIData() {
  std::vector<const DressUpExcelItem*> offered = OfferedItems();
  if (PanelType != DressPanelType::Normal) {
    const DressTheme theme = PanelType == DressPanelType::OneLive ? LevelTheme() : TodaysTheme();
    // Items of the theme move to the front and both groups keep their table order: with 12 and 14
    // in the theme, 11, 12, 13, 14 becomes 12, 14, 11, 13. Doing so before the split by slot puts
    // them first in each slot's list.
    std::ranges::stable_partition(offered, [&](const auto* item) { return theme.Has(item->id); });
  }

  DressItemDataDic.clear();
  for (const auto* item : offered) DressItemDataDic[BigEquipType{item->SlotID}].push_back(item);
}

void DressData::Clean() {
  TypeList.clear();
  TargetDressList.clear();
  DressItemDataDic.clear();
}

void DressData::PutTypeItem(SelectableItem& tab) { TypeList.emplace_back(tab); }

void DressData::SetTypeItemShow(int index, bool isShow) {
  // An index past the last tab is ignored, so this may be called before all the tabs exist.
  if (index >= std::ssize(TypeList)) return;
  SelectableItem& tab = *TypeList.at(index);
  isShow ? tab.Show() : tab.Hide();
}

void DressData::UpdateTypeItem() {
  for (const Ref<SelectableItem>& tab : TypeList) tab->OnSelete();
}

void DressData::UpdateDressItemSelect() {
  for (const Ref<SelectableItem>& cell : TargetDressList) cell->OnSelete();
}

void DressData::AddDiamond() {
  if (!Random::Chance(kWindfallChance)) return;
  // The amount is passed as a negative cost, so that it is a gain.
  PlayerData::CostDiamond(-Random::Range(kWindfallLeast, kWindfallLimit));
}

void DressData::SavePhotoID() {
  // The number is raised before it is written, so the first save stores 1 and Init carries on from
  // the last one stored.
  EaseUse::SetGlobleData(DressAssetsPath::SavePhotoID, ++savePhotoID);
}

}  // namespace glamlet
