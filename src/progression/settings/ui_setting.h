// The settings pop-up: name, head, sound, music and language, and the ways to the privacy policy
// and the feedback form. Every change takes effect at once.
#pragma once

#include <string>

#include "foundation/ui/panel.h"

namespace glamlet {

class Button;
class Image;
class InputField;

class UiSetting : public Panel<UiSetting> {
 public:
  static constexpr auto LoadPath = AssetsPath::UiSetting;

  void Init(Object& obj) override;
  void SetShow();
  // Shows the head that the main screen shows.
  void UpdateHead();
  // Writes the labels in the current language.
  void UpdateText();
  void ChangeEnd(const std::string& text);
  static int GetLanguageID();

 private:
  void ShowSwitches();
  void SwitchSound(bool on);
  void SwitchMusic(bool on);
  void StepLanguage(int step);

  // Each is named after the state that its button shows, and so switches to the other.
  void ClickSoundOn() { SwitchSound(false); }
  void ClickSoundOff() { SwitchSound(true); }
  void ClickMusicOn() { SwitchMusic(false); }
  void ClickMusicOff() { SwitchMusic(true); }
  void ClickLaLeft() { StepLanguage(-1); }
  void ClickLaRight() { StepLanguage(1); }
  void ClickFreedback();  // Opens the privacy policy,
  void ClickPrivacy();    // and this one the feedback form.
  void OnChangeHeadClick();
  void GMClick();
  void ClickClose() { CloseWindow(); }

  Ref<Button> BtSoundOn, BtSoundOff;
  Ref<Button> BtMusicOn, BtMusicOff;
  Ref<InputField> NameInput;
  Ref<Image> IconPoeple;
};

}  // namespace glamlet
