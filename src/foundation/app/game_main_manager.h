// The saved state that belongs to no one screen: which head icons and photo backgrounds the player
// has, and how full the versus show's gift box is. Each change goes to the save store at once.
#pragma once

#include <vector>

#include "engine/core/ordered_map.h"
#include "foundation/framework/single_ton.h"

namespace glamlet {

struct HeadData {
  void SavedFields(auto field) {
    field("id", id);
    field("isNew", isNew);
    field("isShow", isShow);
  }

  int id = 0;           // Its "Avatar" row.
  bool isNew = false;   // Marked until she picks it.
  bool isShow = false;  // She may pick it.
};

struct PkRewardData {
  void SavedFields(auto field) {
    field("configIndex", configIndex);
    field("isGetReward1", isGetReward1);
    field("maxNum", maxNum);
    field("currentNum", currentNum);
  }

  int configIndex = 0;        // The box's position in the "PKReward" table.
  bool isGetReward1 = false;  // Its first reward has been taken.
  int maxNum = 0;             // The wins that fill it.
  int currentNum = 0;
};

class GameMainManager : public LumoSDK::SingleTon<GameMainManager> {
 public:
  static constexpr char SaveHeadDict[] = "SaveHeadDict";
  static constexpr char SaveBgUnlockList[] = "SaveBgUnlockList";
  static constexpr char SavePKRewardData[] = "SavePKRewardData";

  void Init();

  const OrderedMap<int, HeadData>& HeadDict() const { return headDict; }
  // Both throw for an unknown head.
  void UnlockHead(int id);
  void OnClickHead(int id);

  const PkRewardData& CurrentPkRewardData() const { return currentPkRewardData; }
  void AddPKRewardNum(int add);
  void GetPkReward1();
  // Replaces a full box with the next; the last one repeats.
  void UpdatePkReward();

  void UnlockBg(int id);
  bool IsBgUnlock(int id) const;

 private:
  void StartAfresh();
  void MatchHeadsToTable();
  void SaveHeads() const;
  void SavePkReward() const;

  OrderedMap<int, HeadData> headDict;
  std::vector<int> bgUnlockList;
  PkRewardData currentPkRewardData;
};

}  // namespace glamlet
