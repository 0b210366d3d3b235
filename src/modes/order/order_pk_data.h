// One row of the "OrderLevel" table, taken apart.
#pragma once

#include <vector>

#include "modes/shared/cards.h"

namespace glamlet {

struct OrderLevelExcelItem;

struct OrderPkData {
  // The customer's last pose, and how long it is shown before the result.
  struct Ending {
    int move;
    int seconds;
  };

  explicit OrderPkData(const OrderLevelExcelItem& row);

  Ending EndingFor(int stars) const;

  // For each step, its three cards' items, scores and locks.
  std::vector<Cards> PkList;
  std::vector<Cards> PkSourceList;
  std::vector<Cards> PkAdList;
  std::vector<int> TypeList;    // Each step's icon.
  std::vector<int> MoveAniArr;  // The poses for one to three stars, then their waits in tenths.
  int peopleid;
  const OrderLevelExcelItem* excconfig;
};

}  // namespace glamlet
