// A tester's panel for the services: which SDKs have come up, and buttons that try them out.
#pragma once

#include "services/screens/built_in_panel.h"
#include "services/sdk/sdk_events.h"

namespace glamlet {

class Image;
class Text;

class SDKDebugManager : public BuiltInPanel {
 public:
  static constexpr char kTemplate[] = "SDKDebugManager";

  void Init(Object& obj) override;
  void SetSDKState(SDKInitSuccessType type);

  void OnClickPlayShortVibrateButton();
  void OnClickPlayMidVibrateButton();
  void OnClickPlayLongVibrateButton();
  void OnClickPlayInsertAdButton();
  void OnClickPlayRewardAdButton();
  void onClickSendErr();

 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  static void SetTextState(Text& text, bool state);

  Ref<Text> crash_state_text_, analytics_state_text_, varnik_state_text_;
  Ref<Text> afStateText, tpStateText, rewardAdStateText, insertAdStateText, bannerStateText;
  Ref<Text> isoStateText;
  Ref<Image> progressFill;  // Keeps moving, to show that frames go by.

  bool crash_state_ = false;
  bool analytics_state_ = false;
  bool varnik_state_ = false;
  bool afState = false;  // Attribution data has arrived.
  bool tpState = false;  // The mediation SDK has loaded an advert of any kind.
  bool rewardAdState = false;
  bool insertAdState = false;
  bool bannerState = false;
};

}  // namespace glamlet
