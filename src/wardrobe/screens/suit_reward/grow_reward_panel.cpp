/*
 * Presents a newly won suit on a model. Init binds the children and callbacks, each SetShow
 * dresses the model and enables the animator, and a tap on bg disables it again before the panel
 * hides.
 */
#include "wardrobe/screens/suit_reward/grow_reward_panel.h"

#include "foundation/prelude.h"
#include "wardrobe/dress/suit.h"

namespace glamlet {

void GrowRewardPanel::Init(Object& obj) {
  Panel::Init(obj);
  bodyPanel = Find("BodyPanel");
  StartAni = obj.Get<Animator>();
  StartAni->OnEvent("PlaySuitMoveSound", this, &GrowRewardPanel::PlaySuitMoveSound);
  Find<Button>("bg")->OnClick(this, &GrowRewardPanel::CloseBtnCallBack);
}

void GrowRewardPanel::SetShow(int suitID) {
  Show();
  SetPanelFirst();
  SoundHelper::PlayEffect("get_item");
  Find<Text>("Plate/name")->SetTerm(SuitRow(suitID).Name);

  const auto& model =
      GlobalExcelData::peopleExcelData->Require(ConstantInt(Constant::kPlayerPerson));
  // Built on the first show only; later shows dress the same model again.
  if (!m_SpinePeoPleItem) m_SpinePeoPleItem.emplace(*bodyPanel, model.Body, /*m_needback=*/false);
  m_SpinePeoPleItem->InitData(model.id);
  m_SpinePeoPleItem->DressBody(suitID);
  StartAni->SetEnabled(true);
}

void GrowRewardPanel::PlaySuitMoveSound() { SoundHelper::PlayEffect("SuitMove"); }

void GrowRewardPanel::CloseBtnCallBack() {
  StartAni->SetEnabled(false);
  Hide();
}

}  // namespace glamlet
