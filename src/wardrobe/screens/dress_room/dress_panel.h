// The dressing room. It dresses the main screen's character where she stands: freely, for the solo
// show or for the outfit of the day. Its opener chooses which:
//
//   DressData::Instance().PanelType = DressPanelType::Ootd;
//   DressPanel::Ins().Show();
#pragma once

#include "foundation/ui/coin_item.h"
#include "foundation/ui/panel.h"
#include "wardrobe/dress/dress_assets_path.h"
#include "wardrobe/screens/dress_room/one_live_btn_item.h"
#include "wardrobe/screens/dress_room/score_bar.h"
#include "wardrobe/screens/dress_room/wardrobe_tray.h"

namespace glamlet {

class DressPanel : public Panel<DressPanel> {
 public:
  static constexpr auto LoadPath = DressAssetsPath::DressPanel;

  void Init(Object& obj) override;
  void Show() override;
  void Hide() override;

  // Brings the controls back after a photo screen.
  void OnShowUI();
  // Clears the controls away, and then runs `call`.
  void PlayEndAni(Action call);
  // Closes the room and gives the screen back to the main one. It belongs behind a transition.
  void ReturnToMain();

  void UpdateDressGroup(BigEquipType bigID);
  void IsOneLiveEnd();
  // Shows the solo level as a viewer's request. No control is bound to it.
  void TipBtnCallBack();

  Ref<Button> saveBtn;

 private:
  void BindButtons();
  void ChooseUI();
  void ShowControlsOfMode();
  void BringIn();
  void PlayStartAni();

  // While she is being dressed.
  void ChangeBodyAni();
  void PlayBodyDressAni();
  void CheckTypeAndDress();
  void ResetBtnCallBack();
  void RandomBtnCallBack();
  void ClickCodexBtn();
  void unsavebtclick();
  void Hint(int chat_row);

  // The ways out.
  void SaveBtnCallBack();
  void CloseBtnCallBack();
  void CloseCallBack();
  void OnPhotoBtnClick();
  void ClickOotdSave();
  void OneLiveEndCallBack();
  void ClearAway(Action then);
  void StepAsideFor(Action open_screen);

  Ref<Object> mb;  // Stops all taps while she glides and while the controls leave.
  Ref<Button> backBtn;
  Ref<Button> resetBtn;
  Ref<Button> randomBtn;
  Ref<Button> pkBtn;  // Starts the solo show.
  Ref<Button> photoBtn;
  Ref<Button> unsavebt;  // Stands in for saveBtn until the first look has changed enough.
  Ref<Button> bt_ootdsave;
  Ref<Button> bt_tujian;  // Opens the collection book.
  OneLiveBtnItem liveBtn;
  CoinItem coinItem;
  ScoreBar SourceRoot;
  WardrobeTray tray_;
  Ref<Object> podium_;  // Lent to her holder.
  Ref<Object> faceEffect;
  Ref<Object> allDress;
  Ref<Animator> panelAnim;
};

}  // namespace glamlet
