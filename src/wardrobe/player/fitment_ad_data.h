// The player's group in the A/B test, and the pacing of the interstitials behind the dressing
// room's buttons. None is asked for unless the online configuration allows it.
#pragma once

#include <string>
#include <vector>

#include "foundation/framework/single_ton.h"

namespace glamlet {

class FitmentADData : public LumoSDK::SingleTon<FitmentADData> {
 public:
  void Init();
  // Reads her group, or draws it once and for all.
  void InitABTest();
  // The group that a `roll` from 0 to 99 falls into, given the shares of A, B and C.
  static std::string GroupFor(int roll, const std::vector<std::string>& shares);
  const std::string& PlayerAB() const { return playerAB; }
  void SetPlayerAB(std::string group) { playerAB = std::move(group); }

  // "0" hides the items that are flagged IPDressup.
  static std::string GetShopIPType();
  static bool GetIsCompliance();

  // Each counts a press, and asks on every few.
  void PlayRandomInterAD();
  void PlayResetInterAD();
  void PlayBackInterAD();
  // These ask every time.
  static void PlayDressInterAD();
  static void PlayResetThemeAD();
  static void PlayBackMainAD();

  void SaveFirstDress();

 private:
  std::string playerAB;
  // Presses since the last interstitial.
  int randomIndex = 0;
  int resetIndex = 0;
  int backIndex = 0;
  bool isFirstDress = false;
};

}  // namespace glamlet
