/*
 * Plays the settings panel from the main screen: name, portrait, sound, music, language and the
 * two buttons to other panels. Each test starts from a save with the guide finished, as
 * OpenSettings taps its way in and has no step for the guide. Choices are checked on the settings
 * panel and on the main screen behind it, and in one test again after a restart, when only the
 * save can have kept them.
 */
#include "journeys/journey.h"

namespace glamlet {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

const std::string kHeads = "ChangeHeadPanel/bg/headView/Viewport/Content/";

class Settings : public Journey {
 protected:
  void OpenSettings() {
    TapWhenReady("UiLoading/bt_next");
    TapWhenReady("UiMain/RoleItem/Bt_Setting");
    Wait(0.5);
  }
};

TEST_F(Settings, NameHeadLanguageAndSwitchesShowAtOnceAndOutlastARestart) {
  Start({.saved = {{"guideindex", 6}, {"Trophy", 1}}});
  OpenSettings();
  // Only the first ten characters, "Wilhelmina", are expected to stay.
  Type("UiSetting/bg/InputName", "Wilhelmina Rose");
  Tap("UiSetting/bg/Tog_Sound_On");
  Tap("UiSetting/bg/Tog_Music_On");
  Tap("UiSetting/bg/Bt_Lau/Bt_Right");
  Tap("UiSetting/bg/Icon");
  // Places count from zero, so #4 is the portrait in head5.png.
  TapWhenReady(kHeads + "#4");
  EXPECT_TRUE(Shown(kHeads + "#4/chooseNode"));
  EXPECT_FALSE(Shown(kHeads + "#0/chooseNode"));
  Tap("ChangeHeadPanel/bg/okBtn");
  Gone("ChangeHeadPanel");

  // Runs before and after the restart with the same demands, so a choice that reached the screen
  // but not the save fails the second time.
  const auto expect_her_choices = [this] {
    EXPECT_EQ(Text("UiSetting/bg/InputName/Text"), "Wilhelmina");
    EXPECT_EQ(Text("UiMain/RoleItem/headbg/textname"), "Wilhelmina");
    EXPECT_EQ(Text("UiMain/RankRoot/RankItem5/name"), "Wilhelmina");
    EXPECT_THAT(Sprite("UiSetting/bg/Icon"), EndsWith("head5.png"));
    EXPECT_THAT(Sprite("UiMain/RoleItem/head"), EndsWith("head5.png"));
    EXPECT_EQ(Text("UiSetting/bg/Bt_Lau/alue"), "Español");
    EXPECT_EQ(Text("UiMain/Bt_TuJian/textname"), "Álbum");
    EXPECT_TRUE(Shown("UiSetting/bg/Tog_Sound_Close"));
    EXPECT_TRUE(Shown("UiSetting/bg/Tog_Music_Close"));
    EXPECT_FALSE(Shown("UiSetting/bg/Tog_Music_On"));
    EXPECT_THAT(Problems(), IsEmpty());
  };
  expect_her_choices();
  Restart();
  OpenSettings();
  expect_her_choices();
}

TEST_F(Settings, TheLanguagesGoRoundInBothDirections) {
  Start({.saved = {{"guideindex", 6}, {"LanguageIndex", 0}}});
  OpenSettings();
  // Index 0 is the first language, so a step to the left must wrap round to the last, Spanish, and
  // a step to the right must wrap back to Chinese.
  Tap("UiSetting/bg/Bt_Lau/Bt_Left");
  EXPECT_EQ(Text("UiSetting/bg/Head/HeadText"), "Ajustes");
  Tap("UiSetting/bg/Bt_Lau/Bt_Right");
  EXPECT_EQ(Text("UiSetting/bg/Head/HeadText"), "设置");
}

TEST_F(Settings, AWonHeadIsMarkedUntilShePicksIt) {
  // Makes one entry of the saved portraits. Portrait 1 is on show without being won; another shows
  // only once it is.
  const auto head = [](int id, bool won) {
    return Json{{"id", id}, {"isNew", won}, {"isShow", won || id == 1}};
  };
  const Json heads = {{"1", head(1, false)}, {"2", head(2, false)}, {"3", head(3, true)}};
  Start({.saved = {{"guideindex", 6}, {"SaveHeadDict", heads}}});
  OpenSettings();
  Tap("UiSetting/bg/Icon");
  Until(kHeads + "#2/newNode");
  // Portrait 2 is hidden but keeps its place in the row, which is why portrait 3 is still found at
  // #2.
  EXPECT_FALSE(Shown(kHeads + "#1"));

  TapWhenReady(kHeads + "#2");
  EXPECT_FALSE(Shown(kHeads + "#2/newNode"));
  // The tap alone clears the mark in the save; okBtn has not been pressed.
  EXPECT_EQ(Saved()["SaveHeadDict"]["3"]["isNew"], false);
}

TEST_F(Settings, EachButtonDoesWhatItsLabelSays) {
  Start({.saved = {{"guideindex", 6}, {"Diamond", 500}}});
  OpenSettings();
  Tap("UiSetting/bg/Head");
  EXPECT_EQ(Number("UiMain/CoinItem/value"), 500) << "The developers' button is switched off";

  // Go by the label, not the object's name: Bt_Feedback leads to the policy and Bt_Privacy to the
  // feedback form.
  EXPECT_THAT(Text("UiSetting/bg/Bt_Feedback/alue"), HasSubstr("Policy"));
  Tap("UiSetting/bg/Bt_Feedback");
  Until("ToastTip");
  EXPECT_THAT(Text("ToastTip/Text"), HasSubstr("no policy page"));

  EXPECT_THAT(Text("UiSetting/bg/Bt_Privacy/alue"), HasSubstr("Feedback"));
  Tap("UiSetting/bg/Bt_Privacy");
  Until("FeedBackPanel");
}

}  // namespace
}  // namespace glamlet
