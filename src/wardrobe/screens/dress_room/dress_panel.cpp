/*
 * Runs the dressing room for free dressing, the solo show and the outfit of the day. Show stands
 * her on the podium, picks the controls for the mode and opens the body tab; after that,
 * broadcasts from the tray drive the effects, the score and the buttons. The ways out either take
 * the room down through Hide, behind the loading panel, or move it aside for a photo screen, from
 * which OnShowUI brings it back. Mode, framing and look are shared through DressData, so the order
 * in which they are set, saved and restored matters.
 */
#include "wardrobe/screens/dress_room/dress_panel.h"

#include "foundation/prelude.h"
#include "foundation/ui/loading_panel.h"
#include "foundation/ui/ui_bubble.h"
#include "foundation/ui/ui_tip.h"
#include "modes/solo/one_live_end_panel.h"
#include "modes/solo/task_windows.h"
#include "progression/codex/ui_codex.h"
#include "progression/guide/ui_guide_mask.h"
#include "progression/main/ui_main.h"
#include "services/ads/ads_controller.h"
#include "services/analytics/analytics_controller_client.h"
#include "wardrobe/avatar/spine_peo_ple_item.h"
#include "wardrobe/dress/dress_enum_type.h"
#include "wardrobe/dress/dress_tools.h"
#include "wardrobe/dress/kept_look.h"
#include "wardrobe/player/fitment_ad_data.h"
#include "wardrobe/player/player_data.h"
#include "wardrobe/screens/dress_room/room_reports.h"
#include "wardrobe/screens/dress_room/room_rules.h"
#include "wardrobe/screens/dress_room/trying_on.h"
#include "wardrobe/screens/photo/cut_panel.h"
#include "wardrobe/screens/photo/ootd_cut_panel.h"

namespace glamlet {
namespace {

using Analytics = AnalyticsControllerClient;
using LumoSDK::EventCenter;
using enum DressPanelType;

// Also the wait in ClearAway, so the next screen opens when the podium has faded out.
constexpr float kSlideSeconds = 0.5f;
constexpr int kDressingLiveType = 0;

// The first dress-up: how many new pieces let her save, and how many make the guide suggest it.
constexpr int kPiecesToSave = 4;
constexpr int kPiecesToSuggestSaving = 8;

constexpr int kOotdScoreToBeat = 50;

constexpr int kChatDressMore = 222;
constexpr int kChatFollowTheTheme = 666;
constexpr char kTermLeaveUnsaved[] = "1026";
constexpr char kPlacementSave[] = "保存按钮插屏";
constexpr char kPlacementGoLive[] = "回直播间插屏";

DressData& Data() { return DressData::Instance(); }
bool InMode(DressPanelType mode) { return Data().PanelType == mode; }

// The main screen counts a visit just after it has shown the room.
bool OpensFirstVisit() { return InMode(Normal) && PlayerData::BeginPlayNub == 0; }
// Within one visit the count is 0 while Show runs and 1 for the taps after it, so the set-up asks
// OpensFirstVisit and the handlers ask this.
bool InFirstVisit() { return InMode(Normal) && PlayerData::BeginPlayNub == 1; }

void DismissGuide() {
  UiGuideMask::HideIfLoaded();
  UiBubble::HideIfLoaded();
}

}  // namespace

void DressPanel::Init(Object& obj) {
  Panel::Init(obj);
  mb = Find("mb");
  podium_ = Find("podium");
  faceEffect = Find("effectPanel/faceEffect");
  allDress = Find("effectPanel/effect_huanzhuang");
  panelAnim = obj.Get<Animator>();
  BindButtons();
  // Works on the object of pkBtn, so BindButtons must have run.
  liveBtn.Init(pkBtn->object());
  coinItem.Init(*Find("rightPanel/coinItem"));
  SourceRoot.Init(*Find("leftPanel/SourceRoot"));
  tray_.Init(*Find("panel"));

  EventCenter::AddListener(DressEnumType::UpdateDressGroup, this, &DressPanel::UpdateDressGroup);
  // DressItem::OnClick broadcasts this event and the next, which is how a cell reaches the panel
  // without knowing it.
  EventCenter::AddListener(DressEnumType::PlayBodyDressAni, this, &DressPanel::PlayBodyDressAni);
  EventCenter::AddListener(DressEnumType::IsOneLiveEnd, this, &DressPanel::IsOneLiveEnd);
  Data().isDressShow = true;
}

void DressPanel::BindButtons() {
  const auto bind = [this](const char* path, void (DressPanel::*handler)()) {
    const Ref<Button> button = Find<Button>(path);
    button->OnClick(this, handler);
    return button;
  };
  backBtn = bind("leftPanel/backBtn", &DressPanel::CloseBtnCallBack);
  bt_tujian = bind("leftPanel/Bt_TuJian", &DressPanel::ClickCodexBtn);
  photoBtn = bind("rightPanel/photoBtn", &DressPanel::OnPhotoBtnClick);
  randomBtn = bind("rightPanel/randomBtn", &DressPanel::RandomBtnCallBack);
  resetBtn = bind("rightPanel/resetBtn", &DressPanel::ResetBtnCallBack);
  saveBtn = bind("rightPanel/saveBtn", &DressPanel::SaveBtnCallBack);
  unsavebt = bind("rightPanel/unsaveBtn", &DressPanel::unsavebtclick);
  pkBtn = bind("rightPanel/pkBtn", &DressPanel::OneLiveEndCallBack);
  bt_ootdsave = bind("rightPanel/ootdBtn", &DressPanel::ClickOotdSave);
}

// Opening and closing.

void DressPanel::Show() {
  Panel::Show();
  TryingOn::StandOn(*podium_);
  Data().InitDressItemUIData();
  ChooseUI();
  PlayStartAni();
  // ChooseUI has just set the group to Body, so the room opens on the skin colours.
  UpdateDressGroup(Data().currentOpenGroup);
}

void DressPanel::ChooseUI() {
  // ChangeBodyAni compares the tab's framing with this value, so it must be set before the first
  // tab opens.
  Data().bodyType = Framing::kNormal;
  Data().currentOpenGroup = BigEquipType::Body;
  GameOnlyTime::_instance->livetypeid = kDressingLiveType;
  liveBtn.SetItem();
  ShowControlsOfMode();

  // Comes after ShowControlsOfMode, which hides the save button on a first visit. If she already
  // wears enough new pieces, this brings it straight back.
  if (OpensFirstVisit()) CheckTypeAndDress();
  if (InMode(OneLive)) {
    IsOneLiveEnd();
    coinItem.Follow(CoinType::kDiamonds);
    SourceRoot.Begin(coinItem.icon->object());
  }
  if (InMode(Ootd)) {
    // The lines below strip her to the body and save that look over hers, so KeptLook has to act
    // first.
    KeptLook::Protect();
    Data().GetSpine().ClearAllSlotData();
    Data().GetSpine().DressBody();
    Data().SaveDressBody();
  }
}

void DressPanel::ShowControlsOfMode() {
  // On the first visit unsavebt takes the place of saveBtn, and there is no back button.
  // CheckTypeAndDress later swaps the two.
  const bool first = OpensFirstVisit();
  for (const Ref<Button>& button : {photoBtn, randomBtn, saveBtn}) {
    button->SetActive(InMode(Normal) && !first);
  }
  backBtn->SetActive(!first);
  unsavebt->SetActive(first);
  pkBtn->SetActive(InMode(OneLive));
  coinItem.object().SetActive(InMode(OneLive));
  SourceRoot.object().SetActive(InMode(OneLive));
  bt_ootdsave->SetActive(InMode(Ootd));
  bt_tujian->SetActive(!InMode(Ootd));
  Data().SetTypeItemShow(0, true);
}

void DressPanel::BringIn() {
  panelAnim->Play("DressPanelOpen");
  FadeTo(podium_, 1, kSlideSeconds);
}

void DressPanel::PlayStartAni() {
  BringIn();
  mb->SetActive(false);
  SoundHelper::PlayEffect(kSoundChange);
}

void DressPanel::OnShowUI() {
  BringIn();
  // A photo screen leaves her as on the main screen, with her legs behind the tray.
  Data().bodyType = Framing::kNormal;
  // With bodyType reset to normal, a tab that needs another framing counts as a change and moves
  // the view again. Otherwise the call returns at once.
  ChangeBodyAni();
}

void DressPanel::Hide() {
  if (!alive()) return;
  Data().isDressShow = false;
  Data().Clean();
  if (podium_) podium_->Destroy();
  Panel::Hide();
}

// While she is being dressed.

void DressPanel::UpdateDressGroup(BigEquipType bigID) {
  tray_.ShowSlot(bigID);
  if (InFirstVisit()) CheckTypeAndDress();
  ChangeBodyAni();
}

void DressPanel::ChangeBodyAni() {
  const Framing framing = FramingFor(Data().currentOpenGroup);
  if (Data().bodyType == framing) return;
  mb->SetActive(true);
  // Recorded before the movement ends, so another call for the same framing does not start it
  // again.
  Data().bodyType = framing;
  DressTools::PlayMainBodyScale(framing, Bind(this, [this] { mb->SetActive(false); }));
}

void DressPanel::PlayBodyDressAni() {
  SoundHelper::PlayEffect(kSoundChange);
  const bool full_body = FramingFor(Data().currentOpenGroup) == Framing::kFullBody;
  const Ref<Object> effect = full_body ? allDress : faceEffect;
  // Off and on again, so that the effect starts over if it is still active from the last piece.
  effect->SetActive(false);
  effect->SetActive(true);

  if (InMode(OneLive)) SourceRoot.ShowScore(Data().isGameOverSource());
  if (InFirstVisit()) CheckTypeAndDress();
}

void DressPanel::CheckTypeAndDress() {
  const int new_pieces = CountNewPieces(Data().GetSpine().GetSpineDressData());
  // With 3 new pieces nothing changes, from 4 the save button replaces unsavebt, and from 8 the
  // guide suggests saving. The swap is not undone if the count falls again.
  if (new_pieces < kPiecesToSave) return;
  saveBtn->SetActive(true);
  unsavebt->SetActive(false);
  if (new_pieces >= kPiecesToSuggestSaving) UiGuideMask::Ins().SetShow(GuideStep::kSaveLook);
}

void DressPanel::IsOneLiveEnd() { liveBtn.SetType(Data().isGameOver()); }

void DressPanel::ResetBtnCallBack() {
  Analytics::AnalyticsUiClick("reset");
  SourceRoot.Empty();
  TryingOn::DefaultLook();
  // No cell was tapped, so the refreshes that end DressItem::OnClick are called directly here,
  // once the look has changed.
  Data().UpdateDressItemSelect();
  IsOneLiveEnd();
}

void DressPanel::RandomBtnCallBack() {
  Analytics::AnalyticsUiClick("random");
  TryingOn::RandomLook();
  Data().UpdateDressItemSelect();
  IsOneLiveEnd();
}

void DressPanel::ClickCodexBtn() {
  Analytics::AnalyticsUiClick("collection_dress");
  UiCodex::Ins().SetShow();
}

// Stands in for saving on the first visit until enough new pieces are on, and gives no more than a
// hint.
void DressPanel::unsavebtclick() { Hint(kChatDressMore); }

void DressPanel::Hint(int chat_row) {
  // The position comes from liveBtn even in the modes that hide that button.
  UiBubble::Ins().PlayGuideBubble(chat_row, liveBtn.GetBubblePos());
}

// The ways out.

void DressPanel::SaveBtnCallBack() {
  Analytics::AnalyticsUiClick("store");
  SoundHelper::PlayEffect("complete");
  DismissGuide();
  if (InMode(Normal)) {
    RoomReports::Finished();
    RoomReports::Outfit();
  }
  AdsController::PlayInsertAd(kPlacementSave);
  // Must precede BackToSavedLook, which would otherwise undo everything she has just put on.
  Data().SaveDressBody();
  TryingOn::BackToSavedLook();
  LoadingPanel::Ins().SetShow(Bind(this, &DressPanel::ReturnToMain), {});
}

void DressPanel::CloseBtnCallBack() {
  Analytics::AnalyticsUiClick("return");
  // The tap itself closes nothing. The tip is handed this action, which plays the advert step and
  // then closes the room.
  const Action leave = Bind(this, [this] {
    FitmentADData::Instance().PlayBackInterAD();
    CloseCallBack();
  });
  UiTip::Ins().SetShow(kTermLeaveUnsaved, TipLayout::kLeaveOrStay, {}, leave, {});
}

void DressPanel::CloseCallBack() {
  DismissGuide();
  // A show has replaced the saved look with the one that it starts from.
  InMode(Normal) ? TryingOn::BackToSavedLook() : UiMain::Ins().ResetMainPoeple();
  LoadingPanel::Ins().SetShow(Bind(this, &DressPanel::ReturnToMain), {});
}

void DressPanel::ReturnToMain() {
  Hide();
  SoundHelper::PlayMusic("bgm_main");
  // The last open tab may have left her in another framing than the main screen uses.
  DressTools::PlayMainBodyScale(Framing::kNormal);
  UiMain::Ins().ShowUi();
}

void DressPanel::OnPhotoBtnClick() {
  StepAsideFor([] { CutPanel::Ins().SetShow(); });
}

void DressPanel::ClickOotdSave() {
  // Stored even when it is too low, so a later attempt overwrites it.
  const int score = PlayerData::GetDayDressSource1 = Data().isOotdSource();
  // A score of 50 is turned away and 51 passes.
  if (score <= kOotdScoreToBeat) return Hint(kChatDressMore);
  RoomReports::Finished(score);
  StepAsideFor([] { OOTDCutPanel::Ins().SetShow(); });
  // StepAsideFor only starts the closing, so this report goes out before the photo screen opens.
  RoomReports::Outfit();
}

void DressPanel::OneLiveEndCallBack() {
  Analytics::AnalyticsUiClick("next");
  // This also leaves the score in DressData, for the show and its result.
  if (!Data().isGameOver()) return Hint(kChatFollowTheTheme);
  Analytics::AnalyticsGameProgress("live_complete", PlayerData::OneLevel);
  Data().SaveDressBody();
  RoomReports::Outfit();
  SoundHelper::PlayEffect("complete");
  AdsController::PlayInsertAd(kPlacementGoLive);
  // Runs in two stages: the room slides away first, and then the loading panel gets one action
  // that hides it and one that opens the end of the show.
  PlayEndAni([this] {
    LoadingPanel::Ins().SetShow(Bind(this, &DressPanel::Hide), [] {
      DressTools::PlayOneDressBodyScale();
      OneLiveEndPanel::Ins().Show();
    });
  });
}

void DressPanel::TipBtnCallBack() {
  const LiveQuestExcelItem& level = DressData::GetLevelItem();
  TaskWindows::Ins().SetShow(level.LanguageID, level.Reward, DressTools::GetRandomName(false));
}

// `call` may be empty. Free dressing returns to the main screen here, while in the other modes
// `call` has to open whatever comes next.
void DressPanel::PlayEndAni(Action call) {
  ClearAway([call = std::move(call)] {
    if (call) call();
    if (InMode(Normal)) UiMain::Ins().ShowUi();
  });
}

// Does not call Hide: the panel stays alive, its listeners and podium included, so that OnShowUI
// can bring it back.
void DressPanel::StepAsideFor(Action open_screen) {
  Analytics::AnalyticsUiClick("camera");
  ClearAway([this, open_screen = std::move(open_screen)] {
    mb->SetActive(false);
    open_screen();
  });
}

void DressPanel::ClearAway(Action then) {
  DismissGuide();
  panelAnim->Play("DressPanelClose");
  FadeTo(podium_, 0, kSlideSeconds);
  mb->SetActive(true);
  // `then` runs half a second later, so code after a call to ClearAway runs before it.
  Delay(this, kSlideSeconds, std::move(then));
}

}  // namespace glamlet
