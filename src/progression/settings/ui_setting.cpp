/*
 * Runs the settings window on top of the static fields of PlayerData. The name field, the switches
 * and the language arrows write their field, pass the change on to the main screen, the sound
 * helper or the localisation, and redraw what they touched. Init wires the controls, and SetShow
 * then fills them from the current state. The head comes from the main screen's sprite, so that
 * screen has to be redrawn before UpdateHead is called.
 */
#include "progression/settings/ui_setting.h"

#include <nlohmann/json.hpp>

#include "engine/assets/built_in.h"
#include "engine/assets/plain_assets.h"
#include "engine/ui/input_field.h"
#include "foundation/app/game_main.h"
#include "foundation/prelude.h"
#include "foundation/tables/auto_build_gm_data_base.h"
#include "progression/main/ui_main.h"
#include "progression/settings/change_head_panel.h"
#include "progression/settings/player_name.h"
#include "services/analytics/analytics_controller_client.h"
#include "services/screens/feed_back_panel.h"
#include "wardrobe/dress/dress_tools.h"
#include "wardrobe/player/player_data.h"

namespace glamlet {
namespace {

constexpr char kTermNoPolicy[] = "settings_no_policy";
constexpr int kDeveloperFans = 1000;
constexpr int kDeveloperDiamonds = 1000;

// The labels, by their paths, and their terms.
constexpr std::pair<const char*, int> LocalText[] = {
    {"bg/Bt_Feedback/alue", 1105}, {"bg/Bt_Privacy/alue", 1109}, {"bg/Head/HeadText", 1101},
    {"bg/SoundText", 1102},        {"bg/MusicText", 1103},       {"bg/Bt_Lau/alue", 1104}};

std::string PolicyAddress() {
  // Without the asset, or without the entry in it, the result is an empty string, which
  // ClickFreedback answers with a toast.
  const auto links = BuiltIn::Load<DataAsset>("Links");
  return links ? links->json().value("privacy_policy", "") : "";
}

}  // namespace

void UiSetting::Init(Object& obj) {
  Panel::Init(obj);
  BtSoundOn = Find<Button>("bg/Tog_Sound_On");
  BtSoundOff = Find<Button>("bg/Tog_Sound_Close");
  BtMusicOn = Find<Button>("bg/Tog_Music_On");
  BtMusicOff = Find<Button>("bg/Tog_Music_Close");

  BtSoundOn->OnClick(this, &UiSetting::ClickSoundOn);
  BtSoundOff->OnClick(this, &UiSetting::ClickSoundOff);
  BtMusicOn->OnClick(this, &UiSetting::ClickMusicOn);
  BtMusicOff->OnClick(this, &UiSetting::ClickMusicOff);
  Find<Button>("bg/Bt_Lau/Bt_Left")->OnClick(this, &UiSetting::ClickLaLeft);
  Find<Button>("bg/Bt_Lau/Bt_Right")->OnClick(this, &UiSetting::ClickLaRight);
  Find<Button>("bg/Bt_Feedback")->OnClick(this, &UiSetting::ClickFreedback);
  Find<Button>("bg/Bt_Privacy")->OnClick(this, &UiSetting::ClickPrivacy);
  Find<Button>("bg/Icon")->OnClick(this, &UiSetting::OnChangeHeadClick);
  Find<Button>("bg/Head")->OnClick(this, &UiSetting::GMClick);
  Find<Button>("bg/Bt_Close")->OnClick(this, &UiSetting::ClickClose);

  IconPoeple = Find<Image>("bg/Icon");
  NameInput = Find<InputField>("bg/InputName");
  NameInput->OnChanged(this, &UiSetting::ChangeEnd);
}

void UiSetting::SetShow() {
  UpdateHead();
  NameInput->SetText(PlayerData::name);
  ShowSwitches();
  Show();
  UpdateText();
}

void UiSetting::UpdateText() {
  for (const auto& [path, term] : LocalText) Find<Text>(path)->SetTerm(term);
}

// Who she is.

void UiSetting::UpdateHead() { IconPoeple->SetSprite(UiMain::Ins().roleItem.head->sprite()); }

void UiSetting::OnChangeHeadClick() {
  ChangeHeadPanel::Ins().SetShow();
  AnalyticsControllerClient::AnalyticsUiClick("avatar_change");
}

// The field is set to the cut name, so the player sees at once what was kept. An empty text is
// stored as an empty name.
void UiSetting::ChangeEnd(const std::string& text) {
  PlayerData::name = CutName(text);
  NameInput->SetText(PlayerData::name);
  PlayerData::UpdateRankOwnName();
  UiMain::Ins().ShowPlayer();
  UiMain::Ins().SetRank();
}

// Sound and language.

void UiSetting::ShowSwitches() {
  // Of each pair exactly one button is active, the one that shows the present state.
  BtSoundOn->SetActive(PlayerData::SoundSwitch);
  BtSoundOff->SetActive(!PlayerData::SoundSwitch);
  BtMusicOn->SetActive(PlayerData::MusicSwitch);
  BtMusicOff->SetActive(!PlayerData::MusicSwitch);
}

void UiSetting::SwitchSound(bool on) {
  PlayerData::SoundSwitch = SoundHelper::Ins().OtherSoundEnable = on;
  ShowSwitches();
}

void UiSetting::SwitchMusic(bool on) {
  SoundHelper& sound = SoundHelper::Ins();
  PlayerData::MusicSwitch = sound.BackSoundEnable = on;
  // The flag alone is not enough for the music, which also has to be started or stopped here.
  on ? sound.PlayBackSound() : sound.StopBackSound();
  ShowSwitches();
}

int UiSetting::GetLanguageID() { return PlayerData::LanguageIndex; }

void UiSetting::StepLanguage(int step) {
  AnalyticsControllerClient::AnalyticsUiClick("language");
  const std::vector<std::string> curlalist = Localisation::LanguageNames();
  const int LaCount = std::ssize(curlalist);
  // Adding the count keeps the sum from going negative, since % in C++ keeps the sign. With five
  // languages, a step left from 0 gives (0 - 1 + 5) % 5 = 4, and a step right from 4 gives 10 % 5
  // = 0. The list must hold at least one name.
  PlayerData::LanguageIndex = (GetLanguageID() + step + LaCount) % LaCount;
  // The index is stored before this, because GetLanguageID reads it back here and in the
  // broadcast. The language is switched before listeners and labels are told, so that they find
  // the new one.
  Localisation::SetLanguage(curlalist.at(GetLanguageID()));
  LumoSDK::EventCenter::Broadcast(CommonEventName::UpdateLa, GetLanguageID());
  UpdateText();
}

// The ways out.

void UiSetting::ClickFreedback() {
  const std::string address = PolicyAddress();
  if (address.empty()) return DressTools::Instance().ShowToastTip(ToastType::LangID, kTermNoPolicy);
  Lumo::Tools::Instance().OpenURL(address);
}

void UiSetting::ClickPrivacy() { BuiltInPanel::Open<FeedBackPanel>(); }

void UiSetting::GMClick() {
  // Unless the table sets isGM, a tap on the head label does nothing.
  if (!AutoBuildGMDataBase::Load().isGM) return;
  PlayerData::CostLv(1);
  PlayerData::CostFans(kDeveloperFans);
  // The shop passes a price as a positive cost, so a negative one adds diamonds.
  PlayerData::CostDiamond(-kDeveloperDiamonds);
  // AdsController reads this flag as its switch for adverts. From here on it grants rewards
  // without playing anything and skips the interstitials.
  GameMain::_instance->_isLoadMovie = false;
}

}  // namespace glamlet
