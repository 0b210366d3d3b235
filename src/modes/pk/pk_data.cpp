#include "modes/pk/pk_data.h"

#include "foundation/tables/cells.h"
#include "foundation/tables/global_excel_data.h"

namespace glamlet {
namespace {

constexpr size_t kCards = std::tuple_size_v<PkData::Cards>;

}  // namespace

PkData::PkData(const PKLevelExcelItem& config)
    : peopleid(Cells::Ints(config.CharacterID)),
      talkid(Cells::Ints(config.Bubble)),
      excconfig(config) {
  const auto steps = Cells::IntGroups(config.DressupID);
  for (auto* list : {&PkList, &PkAdList, &PkSourceList, &PkFanceList}) list->resize(steps.size());
  for (size_t step = 0; step < steps.size(); ++step) {
    for (size_t card = 0; card < kCards; ++card) SetCard(step, card, steps[step].at(card));
  }
}

void PkData::NewPkRam(int index) {
  const std::vector<int> alternatives = Cells::IntGroups(excconfig.RandomID).at(index);
  for (size_t card = 0; card < kCards; ++card) {
    SetCard(index, card, alternatives[(ramnub + card) % alternatives.size()]);
  }
  ramnub += kCards;
  if (ramnub >= alternatives.size()) ramnub = 0;
}

void PkData::SetCard(size_t step, size_t card, int item) {
  const DressUpExcelItem& piece = GlobalExcelData::dressUpExcelData->Require(item);
  PkList.at(step)[card] = item;
  PkAdList[step][card] = piece.ShowAD;
  PkSourceList[step][card] = piece.Score;
  PkFanceList[step][card] = piece.Score;
}

}  // namespace glamlet
