/*
 * Expands a versus row into lists that run in parallel by step and card. The constructor and
 * NewPkRam both go through Deal, which keeps pieces, flags and scores in line.
 */
#include "modes/pk/pk_data.h"

#include "foundation/tables/cells.h"
#include "foundation/tables/global_excel_data.h"

namespace glamlet {

PkData::PkData(const PKLevelExcelItem& config)
    : peopleid(Cells::Ints(config.CharacterID)),
      talkid(Cells::Ints(config.Bubble)),
      excconfig(config) {
  const std::vector<Cards> steps = ParseSteps(config.DressupID);
  // Comes before the loop, since step_count reads the size of PkList and Deal writes by index.
  for (auto* list : {&PkList, &PkAdList, &PkSourceList, &PkFanceList}) list->resize(steps.size());
  for (int step = 0; step < step_count(); ++step) Deal(step, steps[step]);
}

void PkData::NewPkRam(int index) {
  const std::vector<int> alternatives = Cells::IntGroups(excconfig.RandomID).at(index);
  Cards items;
  // Wraps around the group: with 5 alternatives and ramnub at 3, the cards take entries 3, 4 and
  // 0. ramnub is then 6 and goes back to 0.
  for (int& item : items) item = alternatives[ramnub++ % alternatives.size()];
  if (ramnub >= alternatives.size()) ramnub = 0;
  Deal(index, items);
}

void PkData::Deal(int step, const Cards& items) {
  PkList.at(step) = items;
  for (int card = 0; card < kCardsPerStep; ++card) {
    const DressUpExcelItem& piece = GlobalExcelData::dressUpExcelData->Require(items[card]);
    PkAdList[step][card] = piece.ShowAD;
    PkSourceList[step][card] = piece.Score;
    PkFanceList[step][card] = piece.Score;
  }
}

}  // namespace glamlet
