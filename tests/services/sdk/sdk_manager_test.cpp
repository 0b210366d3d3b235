#include "engine/core/error.h"
#include "engine/scene/focus.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "foundation/framework/tools.h"
#include "services/native/app_review.h"
#include "services/native/native_controller.h"
#include "services/sdk/game_config.h"
#include "services/sdk/sdk_id.h"
#include "services/services_test.h"

namespace glamlet {
namespace {

using StartUpServicesTest = ServicesTest;

TEST_F(StartUpServicesTest, TheRunModeDecidesAboutAdvertsAndTheLog) {
  const struct {
    RunMode mode;
    bool have_ad, is_clip, adverts_on, logs_all;
  } cases[] = {{RunMode::Release, false, true, true, false},
               {RunMode::Debug, true, true, false, true},
               {RunMode::Debug, true, false, true, true}};
  StartGame();
  for (const auto& [mode, have_ad, is_clip, adverts_on, logs_all] : cases) {
    const Ref<Object> host = Scene::Root().AddChild("Host");
    EXPECT_EQ(host->Add<GameConfig>(mode, have_ad, is_clip)->haveAd, adverts_on);
    const int before = TimesLogged("chatter");
    Log::Warning("chatter");
    EXPECT_EQ(TimesLogged("chatter") > before, logs_all);
    host->Destroy();
  }
}

TEST_F(StartUpServicesTest, NoKeyOrAccountIdReachesTheLogOrTheJournal) {
  StartGame({.debug = true});
  Play(0.2);
  ASSERT_GT(TimesLogged("Get url:"), 0);
  ASSERT_GT(TimesLogged("视频广告加载成功:" + SDKID::TpRewardVideoId), 0);
  const std::string journal = Files::Read(data_folder_ / Journal::kFileName).value();
  for (const std::string& id :
       {SDKID::ProjectId, SDKID::AfDevKey, SDKID::VarnikId, SDKID::BridgeAppKey}) {
    EXPECT_EQ(TimesLogged(id), 0) << id;
    EXPECT_EQ(journal.find(id), std::string::npos) << id;
  }
}

TEST_F(StartUpServicesTest, AFaultBecomesACrashReport) {
  StartGame();
  Scene::Root().AddChild("Host")->Add<Component>()->StartRoutine([]() -> Routine {
    co_await NextFrame();
    throw Error("snapped");
  }());
  Step();
  EXPECT_EQ(TakeFault(), "snapped");
  EXPECT_EQ(TakeReports(Channel::kCrashes), Texts{R"(exception {"message":"snapped"})"});
}

TEST_F(StartUpServicesTest, TheStorePageAndTheReviewShareOneCardThatHoldsTheFocus) {
  StartGame({.debug = true});
  Lumo::Tools::Instance().OpenAppStore();
  AppReview::OpenReview();
  Play(1);
  EXPECT_FALSE(Focus::focused());
  EXPECT_EQ(TimesLogged("open review over !"), 0);
  Tap("StoreCard/Bt_Close");
  Play(0.5);
  EXPECT_TRUE(Focus::focused());
  EXPECT_FALSE(IsActive("StoreCard"));
  EXPECT_EQ(TimesLogged("open review over !"), 1);
}

TEST_F(StartUpServicesTest, VibrationCanBeSwitchedOff) {
  NativeController::PlayVibrate(VibrateType::Long);
  Preferences::Set("VibratorEnable", 0);
  NativeController::PlayVibrate(VibrateType::Short);
  EXPECT_EQ(TakeReports(Channel::kDevice), Texts{R"(vibrate {"milliseconds":500})"});
}

}  // namespace
}  // namespace glamlet
