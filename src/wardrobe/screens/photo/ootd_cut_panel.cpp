/*
 * Takes the player from choosing a pose to the main screen. A tap on the photo button goes to
 * shutter_, which gives the picture to saveImage through ShowUI. That preview either hides for
 * another shot or calls EnterContest, which records today's entry and ends in ReturnToMain.
 * Leaving without a photo goes through PlayEndAni, back to the dressing room.
 */
#include "wardrobe/screens/photo/ootd_cut_panel.h"

#include "foundation/prelude.h"
#include "foundation/tables/cells.h"
#include "foundation/ui/loading_panel.h"
#include "progression/main/ui_main.h"
#include "services/analytics/analytics_controller_client.h"
#include "wardrobe/avatar/moves.h"
#include "wardrobe/avatar/spine_peo_ple_item.h"
#include "wardrobe/dress/dress_data.h"
#include "wardrobe/dress/dress_tools.h"
#include "wardrobe/player/player_data.h"
#include "wardrobe/screens/dress_room/dress_panel.h"

namespace glamlet {
namespace {

// Both ends are included, so the list needs a cell for each id, from "action10" up to the one for
// kMoveLastPhotoPose.
constexpr PoseChooser::Poses kContestPoses{.first = 10, .last = kMoveLastPhotoPose, .loop = true};
constexpr float kLeavingSeconds = 0.5f;
constexpr float kFarewellSeconds = 2;

}  // namespace

void OOTDCutPanel::Init(Object& obj) {
  Panel::Init(obj);
  shutter_.Mount(obj, {"bgScroll", "photoBtn", "closeBtn", "panel", "HeadRoot"});
  saveImage.Init(*Find("cutPanel"));
  closeBtn = Find<Button>("closeBtn");
  closeBtn->OnClick(this, &OOTDCutPanel::CloseCallBack);
  Find<Button>("photoBtn")->OnClick(this, &OOTDCutPanel::CutCallBack);
  poses_.Init(*Find<ScrollView>("bgScroll"), kContestPoses);
}

void OOTDCutPanel::SetShow() {
  Show();
  AnalyticsControllerClient::AnalyticsGameProgress("photo_start", DressData::TodaysRow());
  const int title = Cells::Ints(DressData::GetOOTDItem().LanguageID).at(0);
  Find<Text>("HeadRoot/HeadBg/HeadText")->SetTerm(title);
  SetDefaultPos();
  DressTools::PlayCutBodyScale(Framing::kNormal);
  _obj->Get<Animator>()->Play("OOTDCutPanel_Open");
}

void OOTDCutPanel::CutCallBack() { shutter_.Release(Bind(this, &OOTDCutPanel::ShowUI)); }

void OOTDCutPanel::PlayEndAni() {
  // With the button off, a second tap during the animation can't queue a second return.
  closeBtn->SetInteractable(false);
  _obj->Get<Animator>()->Play("OOTDCutPanel_Close");
  Delay(this, kLeavingSeconds, [this] {
    PoseChooser::Relax();
    Hide();
    DressPanel::Ins().OnShowUI();
  });
}

void OOTDCutPanel::EnterContest() {
  UiManager::_instance->ShowNotClick(true);  // Until the transition is over.
  // The dressing room has just scored the look in the photo, maybe on the day before.
  const int score = PlayerData::GetDayDressSource1;
  // The score is read before the stamp and written back after it, so whatever StampToday does to
  // it, the photo's score stands for today.
  PlayerData::StampToday();
  PlayerData::GetDayDressSource1 = score;
  PlayerData::GetDayDress = true;
  Timer::SetTimeout(kFarewellSeconds, this, [this] {
    LoadingPanel::Ins().SetShow(Bind(this, &OOTDCutPanel::ReturnToMain), {});
  });
}

void OOTDCutPanel::ReturnToMain() {
  Hide();
  DressData::Instance().GetSpine().SetAnimation(kMoveIdle, /*setdefault=*/true);
  UiMain::Ins().ResetMainPoeple();
  DressPanel::Ins().ReturnToMain();
}

}  // namespace glamlet
