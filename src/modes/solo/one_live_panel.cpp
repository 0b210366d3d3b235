/*
 * Plays the intro from the current level's row. SetShow shows the panel, sets the background and
 * the default look, starts the first move and the comments, and sets two timers. The intro ends
 * through PlayEndAni, reached by a tap on the dress button or by the OneLiveShowDressBtn event,
 * which the second timer raises. From there the dressing room takes over and this panel hides.
 */
#include "modes/solo/one_live_panel.h"

#include "foundation/prelude.h"
#include "foundation/ui/ui_comm_bg.h"
#include "modes/solo/solo_rules.h"
#include "modes/solo/ui_speak_toast.h"
#include "progression/main/ui_main.h"
#include "wardrobe/dress/dress_data.h"
#include "wardrobe/dress/dress_enum_type.h"
#include "wardrobe/dress/dress_tools.h"
#include "wardrobe/dress/kept_look.h"
#include "wardrobe/screens/dress_room/dress_panel.h"

namespace glamlet {
namespace {

constexpr int kWelcomeComments = 888;
constexpr Vec2 kDressButtonPosition{110, 125};

// Every slot is emptied before the body is put on and saved, so the saved look does not mix with
// what she wore before.
void StartFromDefaultLook() {
  KeptLook::Protect();
  SpinePeoPleItem& her = DressData::Instance().GetSpine();
  her.ClearAllSlotData();
  her.DressBody();
  DressData::Instance().SaveDressBody();
}

}  // namespace

void OneLivePanel::Init(Object& obj) {
  UiBase::Init(obj);
  hud_.Init(obj);
  mb = Find("mb");
  dressBtn = Find<Button>("dressBtn");
  dressAni = Find<Animator>("dressBtn");
  dressBtn->OnClick(this, &OneLivePanel::DressBtnCallBack);
  LumoSDK::EventCenter::AddListener(DressEnumType::OneLiveShowDressBtn, this,
                                    &OneLivePanel::ShowDressBtn);
}

void OneLivePanel::SetShow() {
  Show();
  PlayStartAni();
}

void OneLivePanel::PlayStartAni() {
  const LiveQuestExcelItem& level = DressData::GetLevelItem();
  UiCommBg::Ins().SetItem(fmt::format("{}live{}", DressAssetsPath::DressUI, level.BackImg));
  SetDefaultPos();
  StartFromDefaultLook();
  DressTools::PlayOneDressBodyScale();

  // The panel owns both timers, so leaving early cancels them.
  const IntroScript script = IntroScript::Parse(level.Bubble);
  UiMain::Ins().PlayPoeple(script.first_move);
  // Both timers are set in the same call, so the second move does not wait for the first to
  // finish.
  Timer::SetTimeout(script.seconds_to_second_move, this,
                    [move = script.second_move] { UiMain::Ins().PlayPoeple(move); });
  UiSpeakToast::Ins().SetShow(kWelcomeComments, /*needprize=*/false, level.ImageType);
  Timer::SetTimeout(script.seconds_to_dressing, this, &OneLivePanel::ShowTaskItem);
  mb->SetActive(false);
}

void OneLivePanel::SetDefaultPos() {
  dressBtn->object().SetAnchoredPosition(kDressButtonPosition);
  dressAni->SetEnabled(false);
}

// Raises the event instead of calling PlayEndAni, so the timer ends the intro by the same route as
// anything else that broadcasts OneLiveShowDressBtn.
void OneLivePanel::ShowTaskItem() {
  LumoSDK::EventCenter::Broadcast(DressEnumType::OneLiveShowDressBtn);
}

void OneLivePanel::PlayEndAni() {
  // The comments are a panel of their own, so hiding this one would not take them away.
  UiSpeakToast::Ins().Hide();
  DressData::Instance().PanelType = DressPanelType::OneLive;
  DressPanel::Ins().Show();
  Hide();
}

}  // namespace glamlet
