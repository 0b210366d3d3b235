/*
 * Shows which SDKs are up and lets a tester try vibration, adverts and the feedback upload. The
 * states are plain flags, raised by SetSDKState, OnFirstFrame and OnFrame, and OnFrame writes them
 * to the texts. No flag is lowered again, so a success stays on show until the panel is destroyed.
 * The debug console passes in the SDKs it already knows of right after opening the panel, before
 * the first frame.
 */
#include "services/screens/sdk_debug_manager.h"

#include "foundation/prelude.h"
#include "platform/crash_reporter.h"
#include "platform/platform.h"
#include "services/ads/ads_controller.h"
#include "services/native/device_utils.h"
#include "services/native/native_controller.h"

namespace glamlet {
namespace {

// A full bar takes about 1000 frames, which is some 17 seconds at 60 frames a second.
constexpr float kFillPerFrame = 0.001f;
constexpr Color kSucceededColor{0.12f, 0.65f, 0.05f, 1};
constexpr Color kFailedColor{0.65f, 0.05f, 0.07f, 1};
// The kind for improvements, so the test reaches the server with the type "1-1".
constexpr int kTestFeedbackKind = 1;

const char* TrueOrFalse(bool value) { return value ? "True" : "False"; }

void LogDeviceFacts() {
  Log::Info("设备ID：{}", NativeController::GetDeviceId());
  Log::Info("设备制造商：{}", NativeController::GetDeviceManu());
  Log::Info("设备品牌：{}", NativeController::GetDeviceBrand());
  Log::Info("设备处理器：{}", NativeController::GetDeviceBoard());
  Log::Info("设备型号：{}", NativeController::GetDeviceModel());
  Log::Info("国家：{}", NativeController::GetCountry());
  Log::Info("是否是平板：{}", TrueOrFalse(NativeController::GetIsTablet()));
  Log::Info("当前网络类型：{}", NativeController::GetNetwork());
  Log::Info("服务提供商：{}", NativeController::GetProvider());
  Log::Info("设备内存：{}", DeviceUtils::GetDeviceMemory());
  Log::Info("项目发行渠道：{}", DeviceUtils::GetProjectChannelSource());
  Log::Info("系统语言：{}", NativeController::GetLanguage());
}

// A free function that touches nothing of the panel, which may be closed and destroyed before the
// answer comes.
void LogFeedbackReply(bool result, const std::string& text) {
  Log::Info("feedback response");
  Log::Info("response:{}", TrueOrFalse(result));
  Log::Info("{}", text);
}

}  // namespace

void SDKDebugManager::Init(Object& obj) {
  BuiltInPanel::Init(obj);
  // Turns a row's name into the text that shows its state: "Crashes" leads to
  // "bg/States/Crashes/State".
  const auto state = [&](const std::string& row) {
    return Find<Text>("bg/States/" + row + "/State");
  };
  crash_state_text_ = state("Crashes");
  afStateText = state("Attribution");
  analytics_state_text_ = state("Analytics");
  varnik_state_text_ = state("Varnik");
  tpStateText = state("Mediation");
  rewardAdStateText = state("RewardAd");
  insertAdStateText = state("InsertAd");
  bannerStateText = state("Banner");
  isoStateText = state("Country");
  progressFill = Find<Image>("bg/Progress/fill");

  // The handlers must be members without parameters. The close button is bound apart, as it is not
  // among the "bg/Buttons" and its handler belongs to the base class.
  const auto bind = [&](const std::string& name, void (SDKDebugManager::*handler)()) {
    Find<Button>("bg/Buttons/" + name)->OnClick(this, handler);
  };
  bind("Bt_ShortVibrate", &SDKDebugManager::OnClickPlayShortVibrateButton);
  bind("Bt_MidVibrate", &SDKDebugManager::OnClickPlayMidVibrateButton);
  bind("Bt_LongVibrate", &SDKDebugManager::OnClickPlayLongVibrateButton);
  bind("Bt_InsertAd", &SDKDebugManager::OnClickPlayInsertAdButton);
  bind("Bt_RewardAd", &SDKDebugManager::OnClickPlayRewardAdButton);
  bind("Bt_Feedback", &SDKDebugManager::onClickSendErr);
  Find<Button>("bg/Bt_Close")->OnClick(this, &SDKDebugManager::Close);
}

// Like the other two vibration buttons, this obeys the preference "VibratorEnable": with that
// switched off, nothing is felt.
void SDKDebugManager::OnClickPlayShortVibrateButton() {
  NativeController::PlayVibrate(VibrateType::Short);
}

void SDKDebugManager::OnClickPlayMidVibrateButton() {
  NativeController::PlayVibrate(VibrateType::Medium);
}

void SDKDebugManager::OnClickPlayLongVibrateButton() {
  NativeController::PlayVibrate(VibrateType::Long);
}

void SDKDebugManager::OnClickPlayInsertAdButton() { AdsController::PlayInsertAd(""); }

void SDKDebugManager::OnClickPlayRewardAdButton() {
  // The callback is empty, so a test advert grants nothing.
  AdsController::PlayRewardAd([] {}, "");
}

// A real upload, with the same device data and signature as one from the feedback form. The answer
// goes only to the log.
void SDKDebugManager::onClickSendErr() {
  DeviceUtils::UploadDeviceInfo(kTestFeedbackKind, "test", "this is a test", &LogFeedbackReply);
}

void SDKDebugManager::OnFirstFrame() {
  // No event in SetSDKState stands for these two, so they are taken as up from the first frame.
  analytics_state_ = varnik_state_ = true;
  // Hears of SDKs that come up while the panel is open; SetSDKState can take the same one twice
  // without harm.
  LumoSDK::EventCenter::AddListener(SDKInitType::InitSuccess, this, &SDKDebugManager::SetSDKState);
  LogDeviceFacts();
  isoStateText->SetText(NativeController::GetCountry());
}

void SDKDebugManager::OnFrame() {
  const float fill = progressFill->fill() + kFillPerFrame;
  // Starts again from 0 once the next step would reach 1.
  progressFill->SetFill(fill < 1 ? fill : 0);
  // Crash reporting sends no event here either, so it is asked each frame until it says yes, and
  // then no more.
  if (!crash_state_) crash_state_ = Platform::crash_reporter().initialised();

  // The texts are written anew each frame, so whoever changes a state only has to set its flag.
  SetTextState(*crash_state_text_, crash_state_);
  SetTextState(*afStateText, afState);
  SetTextState(*analytics_state_text_, analytics_state_);
  SetTextState(*varnik_state_text_, varnik_state_);
  SetTextState(*tpStateText, tpState);
  SetTextState(*rewardAdStateText, rewardAdState);
  SetTextState(*insertAdStateText, insertAdState);
  SetTextState(*bannerStateText, bannerState);
}

// Touches only flags, no widgets, so it may be called before the first frame. Mediation has no
// event of its own: a loaded advert of any kind shows that it works, so each of the three advert
// cases raises tpState too.
void SDKDebugManager::SetSDKState(SDKInitSuccessType type) {
  switch (type) {
    case SDKInitSuccessType::AfInitSuccess:
      afState = true;
      break;
    case SDKInitSuccessType::RewardInitSuccess:
      tpState = rewardAdState = true;
      break;
    case SDKInitSuccessType::InsertInitSuccess:
      tpState = insertAdState = true;
      break;
    case SDKInitSuccessType::BannerInitSuccess:
      tpState = bannerState = true;
      break;
  }
}

// There is no third state for waiting: an SDK that has not reported yet reads as failed, in red.
void SDKDebugManager::SetTextState(Text& text, bool state) {
  text.SetText(state ? "成功" : "失败");
  text.SetColor(state ? kSucceededColor : kFailedColor);
}

}  // namespace glamlet
