// A record of whether the player has rated the game and been rewarded for it. The rating prompt
// itself goes by PlayerData::isshowgooddes.
#pragma once

#include "foundation/framework/ease_use.h"
#include "foundation/framework/single_ton.h"

namespace glamlet {

class PraiseData : public LumoSDK::SingleTon<PraiseData> {
 public:
  void Init() { isPareseed = EaseUse::GetGlobleData(kRatedKey, isPareseed); }

  void SavePraiseData() {
    isPareseed = true;
    EaseUse::SetGlobleData(kRatedKey, isPareseed);
  }

  void PraiseRewardCallBack() {
    if (!EaseUse::GetGlobleData(kRewardedKey, false)) EaseUse::SetGlobleData(kRewardedKey, true);
  }

  bool isPareseed = false;

 private:
  static constexpr char kRatedKey[] = "isPareseed";
  static constexpr char kRewardedKey[] = "IsRewardPraise";
};

}  // namespace glamlet
