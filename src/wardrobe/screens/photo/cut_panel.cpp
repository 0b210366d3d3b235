/*
 * Runs the photo screen from SetShow, which clears the choices and frames her, to PlayEndAni,
 * which puts pose and background back and returns to the dressing room. In between, the shutter
 * gives its picture to ShowUI, which hands it to saveImage. The close button and saveImage's
 * backCall take the same way out.
 */
#include "wardrobe/screens/photo/cut_panel.h"

#include "foundation/prelude.h"
#include "foundation/ui/ui_comm_bg.h"
#include "wardrobe/avatar/moves.h"
#include "wardrobe/dress/dress_tools.h"
#include "wardrobe/screens/dress_room/dress_panel.h"

namespace glamlet {
namespace {

constexpr PoseChooser::Poses kPoses{.first = kMoveFirstPhotoPose, .last = 9, .loop = false};
constexpr float kClosingSeconds = 0.5f;

}  // namespace

void CutPanel::Init(Object& obj) {
  Panel::Init(obj);
  shutter_.Mount(obj, {"rightPanel", "leftPanel", "bgScroll", "panel"});
  saveImage.Init(*Find("cutPanel"));
  saveImage.backCall = [this] { PlayEndAni(); };
  closeBtn = Find<Button>("leftPanel/closeBtn");
  closeBtn->OnClick(this, &CutPanel::CloseCallBack);
  Find<Button>("rightPanel/photoBtn")->OnClick(this, &CutPanel::CutCallBack);
  InitItem();
}

void CutPanel::InitItem() {
  poses_.Init(*Find<ScrollView>("leftPanel/actionScroll"), kPoses);
  const Ref<Object> list = Find<ScrollView>("bgScroll")->content();
  for (const BackImgExcelItem& row : GlobalExcelData::backImgExcelData->items) {
    const Ref<Object> cutBgItem = UiManager::_instance->LoadItem(DressAssetsPath::CutBgItem, list);
    bgArr.emplace_back(*cutBgItem, row, [this, id = row.id] { ChooseBackground(id); });
  }
}

void CutPanel::SetShow() {
  Show();
  SetDefaultPos();
  DressTools::PlayCutBodyScale(Framing::kNormal);
  Find("mb")->SetActive(false);
}

void CutPanel::SetDefaultPos() {
  poses_.Clear();
  // As long as no row has the id 0, this puts out every check. ChooseBackground would also try to
  // load a picture for it.
  MarkBackground(kNoBackground);
}

void CutPanel::ChooseBackground(int id) {
  if (id == bgID) return;
  UiCommBg::Ins().SetItem(DressAssetsPath::BigImageUi + std::to_string(id));
  MarkBackground(id);
}

void CutPanel::MarkBackground(int id) {
  bgID = id;
  for (CutBgItem& cell : bgArr) cell.Mark(id);
}

void CutPanel::CutCallBack() { shutter_.Release(Bind(this, &CutPanel::ShowUI)); }

void CutPanel::PlayEndAni() {
  // The closing takes half a second, and another tap in that time would start it again.
  closeBtn->SetInteractable(false);
  _obj->Get<Animator>()->Play("CutPanelClose");
  Delay(this, kClosingSeconds, [this] {
    // Pose and background are put back before the dressing room brings its controls in.
    PoseChooser::Relax();
    UiCommBg::Ins().SetDefault();
    Hide();
    DressPanel::Ins().OnShowUI();
  });
}

}  // namespace glamlet
