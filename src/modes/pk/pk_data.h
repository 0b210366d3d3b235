// The steps of one versus show, read from its "PKLevel" row.
#pragma once

#include <cstddef>
#include <vector>

#include "modes/shared/cards.h"

namespace glamlet {

struct PKLevelExcelItem;

class PkData {
 public:
  // Throws when a step has fewer than three pieces, or one that does not exist.
  explicit PkData(const PKLevelExcelItem& config);

  int step_count() const { return static_cast<int>(PkList.size()); }
  // Replaces the step's cards with the next three of its alternatives.
  void NewPkRam(int index);

  // By step: the pieces, their ShowAD flags, their judges' scores and the fans that they bring.
  std::vector<Cards> PkList;
  std::vector<Cards> PkAdList;
  std::vector<Cards> PkSourceList;
  std::vector<Cards> PkFanceList;

  std::vector<int> peopleid;  // "People" rows: the player's character, then the rival.
  std::vector<int> talkid;    // "MoveAnime" rows with the speeches: the rival's, then the player's.
  const PKLevelExcelItem& excconfig;

 private:
  void Deal(int step, const Cards& items);

  size_t ramnub = 0;  // Where the next alternatives begin, in whichever step.
};

}  // namespace glamlet
