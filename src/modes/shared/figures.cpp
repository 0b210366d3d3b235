/*
 * Places, scales and dresses a person's figure, building it once and reusing it on later calls.
 * The returned reference points into the caller's optional, so it ends with it.
 */
#include "modes/shared/figures.h"

#include "foundation/prelude.h"

namespace glamlet {

SpinePeoPleItem& ShowPerson(std::optional<SpinePeoPleItem>& figure, Object& holder, int person,
                            Footing footing, int default_move) {
  // Body is looked up only for the build; a later person arrives through InitData alone.
  if (!figure) {
    const int body = GlobalExcelData::peopleExcelData->Require(person).Body;
    figure.emplace(holder, body, /*m_needback=*/true);
  }
  figure->GetTransform()->SetLocalPosition(footing.position);
  figure->SetScale(footing.scale);
  figure->InitData(person, default_move);
  figure->DressBody();
  figure->Show();
  return *figure;
}

void ChangeInto(SpinePeoPleItem& figure, int item) {
  SoundHelper::PlayEffect("change_dressup");
  figure.PlayGuanghuan();
  figure.TakeOn(item, true);
}

}  // namespace glamlet
