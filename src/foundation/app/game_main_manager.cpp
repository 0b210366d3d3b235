/*
 * Keeps the heads, the backgrounds and the gift box in memory, and writes each back under its own
 * key when it changes. Init has to run before the other methods, and needs the tables to be
 * loaded: it reads the store, sets up a first start if no heads were saved, and then fits the
 * heads to the table.
 */
#include "foundation/app/game_main_manager.h"

#include <algorithm>

#include "foundation/framework/ease_use.h"
#include "foundation/tables/global_excel_data.h"

namespace glamlet {
namespace {

constexpr int kFreeHead = 1;  // An "Avatar" row's UnlockType.
constexpr int kWinsPerBox = 6;

HeadData AtFirst(const AvatarExcelItem& row) {
  return {.id = row.id, .isShow = row.UnlockType == kFreeHead};
}

}  // namespace

void GameMainManager::Init() {
  headDict = EaseUse::GetGlobleData(SaveHeadDict, OrderedMap<int, HeadData>());
  bgUnlockList = EaseUse::GetGlobleData(SaveBgUnlockList, std::vector<int>());
  currentPkRewardData = EaseUse::GetGlobleData(SavePKRewardData, PkRewardData());
  if (headDict.empty()) StartAfresh();
  MatchHeadsToTable();
}

// The table may have gained or lost heads since the save was made.
void GameMainManager::MatchHeadsToTable() {
  // The dictionary is emptied and rebuilt from the table's rows, so saved heads without a row drop
  // out. The result is not written here; it reaches the store with the next SaveHeads.
  const OrderedMap<int, HeadData> saved = std::exchange(headDict, {});
  for (const AvatarExcelItem& row : GlobalExcelData::avatarExcelData->items) {
    const HeadData* head = saved.Find(row.id);
    // A saved head counts only if its own id agrees with its key. An entry under 5 whose id reads
    // 0 is replaced by the row's first state.
    headDict[row.id] = head && head->id == row.id ? *head : AtFirst(row);
  }
}

void GameMainManager::StartAfresh() {
  for (const AvatarExcelItem& head : GlobalExcelData::avatarExcelData->items) {
    headDict[head.id] = AtFirst(head);
  }
  currentPkRewardData.configIndex = 0;
  currentPkRewardData.maxNum = kWinsPerBox;
  SaveHeads();
  SavePkReward();
}

void GameMainManager::UnlockHead(int id) {
  HeadData& head = headDict.at(id);
  // The new mark is set only when the head was still locked, so unlocking it again does not bring
  // the mark back.
  if (!head.isShow) head.isShow = head.isNew = true;
  SaveHeads();
}

void GameMainManager::OnClickHead(int id) {
  headDict.at(id).isNew = false;
  SaveHeads();
}

void GameMainManager::AddPKRewardNum(int add) {
  PkRewardData& box = currentPkRewardData;
  // Wins beyond a full box are dropped: at 5 of 6, adding 3 gives min(6, 8) = 6.
  box.currentNum = std::min(box.maxNum, box.currentNum + add);
  SavePkReward();
}

void GameMainManager::GetPkReward1() {
  currentPkRewardData.isGetReward1 = true;
  SavePkReward();
}

void GameMainManager::UpdatePkReward() {
  PkRewardData& box = currentPkRewardData;
  if (box.currentNum < box.maxNum) return;
  box.currentNum = 0;
  box.isGetReward1 = false;
  // The index stops at the last row: with three rows it goes 0, 1, 2 and then stays at 2.
  if (box.configIndex + 1 < std::ssize(GlobalExcelData::pkRewardExcelData->items))
    ++box.configIndex;
  SavePkReward();
}

void GameMainManager::UnlockBg(int id) {
  // Keeps a repeated unlock from putting the same id into the saved list twice.
  if (IsBgUnlock(id)) return;
  bgUnlockList.push_back(id);
  EaseUse::SetGlobleData(SaveBgUnlockList, bgUnlockList);
}

bool GameMainManager::IsBgUnlock(int id) const { return std::ranges::count(bgUnlockList, id) > 0; }

void GameMainManager::SaveHeads() const { EaseUse::SetGlobleData(SaveHeadDict, headDict); }

void GameMainManager::SavePkReward() const {
  EaseUse::SetGlobleData(SavePKRewardData, currentPkRewardData);
}

}  // namespace glamlet
