/*
 * Checks that start-up runs its steps in order even when one of them throws, and that the system
 * language is worked out from the environment until the program sets it.
 */
#include "engine/app/application.h"

#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/app/start_up.h"
#include "support/scene_test.h"

namespace glamlet {
namespace {

using ApplicationTest = SceneTest;

TEST_F(ApplicationTest, AStartUpStepThatThrowsDoesNotStopTheLaterOnes) {
  std::vector<std::string> steps;
  const StartUp start_up{.before_splash = [&] { steps.push_back("before splash"); },
                         .before_first_scene =
                             [&] {
                               steps.push_back("before scene");
                               // Thrown after the step has noted itself, so the list still shows
                               // it. Run goes on to load the scene and leaves the message for
                               // TakeFault.
                               throw Error("bad table");
                             },
                         .load_scene = [&] { steps.push_back("scene"); }};
  start_up.Run([&] { steps.push_back("splash"); });

  EXPECT_THAT(steps, testing::ElementsAre("before splash", "splash", "before scene", "scene"));
  EXPECT_EQ(TakeFault(), "bad table");
}

TEST_F(ApplicationTest, TheLanguageComesFromTheEnvironmentUntilItIsSet) {
  // LANGUAGE wins over LC_ALL, which wins over LANG, and an empty value counts as not set. Of a
  // list such as es:en the first entry is used. est_EE must not pass for Spanish because it begins
  // with es.
  const struct {
    const char *language, *lc_all, *lang;
    SystemLanguage expected;
  } cases[] = {
      {"", "", "zh_CN.UTF-8", SystemLanguage::kChinese},
      {"", "es_MX", "zh_CN.UTF-8", SystemLanguage::kSpanish},
      {"es:en", "", "en_GB.UTF-8", SystemLanguage::kSpanish},
      {"", "", "C.UTF-8", SystemLanguage::kEnglish},
      {"", "", "", SystemLanguage::kEnglish},
      {"", "", "est_EE", SystemLanguage::kOther},
  };
  // Keeps a value from the surrounding environment out of the cases.
  unsetenv("LC_MESSAGES");
  for (const auto& [language, lc_all, lang, expected] : cases) {
    setenv("LANGUAGE", language, 1);
    setenv("LC_ALL", lc_all, 1);
    setenv("LANG", lang, 1);
    EXPECT_EQ(Application::system_language(), expected) << language << "|" << lc_all << "|" << lang;
  }

  // The last case leaves LANG at est_EE, which gives kOther, so Chinese can come only from this
  // call.
  Application::SetSystemLanguage("zh");
  EXPECT_EQ(Application::system_language(), SystemLanguage::kChinese);
}

}  // namespace
}  // namespace glamlet
