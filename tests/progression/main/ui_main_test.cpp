/*
 * Plays the main screen from a prepared save and checks her look, the mini table, the sliding
 * controls and the guide's mask. Arrive must come first in each test, as it writes the save,
 * starts the game and passes the title. What the game would keep is then read back through
 * SavedNow, and animations are given half a second or more to end.
 */
#include "progression/main/ui_main.h"

#include <nlohmann/json.hpp>

#include "engine/scene/focus.h"
#include "foundation/prelude.h"
#include "progression/guide/ui_guide_mask.h"
#include "support/game_test.h"
#include "support/league_save.h"
#include "wardrobe/dress/dress_data.h"
#include "wardrobe/dress/kept_look.h"
#include "wardrobe/player/player_data.h"

namespace glamlet {
namespace {

// The look's keys are slot numbers and -1 is an empty slot, which must come back as -1 and not be
// filled from the default look.
class UiMainTest : public GameTest {
 protected:
  // Unlike her default look, it has another skin, no dress and several empty slots.
  const Json own_look_ = {{"1", 5},   {"2", 20012}, {"3", 30013}, {"4", 40021}, {"5", 50011},
                          {"6", -1},  {"7", 70021}, {"8", -1},    {"9", 90011}, {"10", -1},
                          {"11", -1}, {"12", -1},   {"13", -1}};

  // The guide is marked finished over whatever the caller passes, so that it does not cover the
  // screen; a test that wants it resets guideindex afterwards.
  static void Arrive(Json saved = Json::object()) {
    saved["guideindex"] = kGuideFinished;
    GivenSaved(saved);
    StartGame();
    PassTitle();
  }

  // Losing the focus makes the game save. It is given back before the save is read, so the test
  // can play on.
  static Json SavedNow() {
    Focus::SetWindowFocused(false);
    Step();
    Focus::SetWindowFocused(true);
    return Saved();
  }
};

TEST_F(UiMainTest, HerOwnLookStaysInTheSaveDuringAModeAndComesBackSlotForSlot) {
  Arrive({{"MainBodyData", own_look_}});
  // Her look has to be remembered and protected before the other one is put on, or the mode's look
  // would be the one kept.
  KeptLook::Remember();
  KeptLook::Protect();
  UiMain::Ins().MainPoeple->DressBody(LookOf(ConstantInt(Constant::kPlayerPerson)));
  DressData::Instance().SaveDressBody();
  Json saved = SavedNow();
  EXPECT_NE(saved["MainBodyData"], own_look_);
  EXPECT_EQ(saved[KeptLook::kSaveKey], own_look_);

  UiMain::Ins().ResetMainPoeple();
  saved = SavedNow();
  EXPECT_EQ(saved["MainBodyData"], own_look_);
  // The kept copy is emptied once it is restored, so a later start does not put an old look back
  // on.
  EXPECT_TRUE(saved[KeptLook::kSaveKey].empty());
}

TEST_F(UiMainTest, AGameEndedDuringAModeStartsInHerOwnLook) {
  Arrive({{"MainBodyData", {{"1", 2}, {"6", 60011}}}, {KeptLook::kSaveKey, own_look_}});
  // 40021 is slot 4 of the kept look. The interrupted mode's look has no slot 4, so the shirt can
  // only come from the kept one.
  EXPECT_EQ(UiMain::Ins().MainPoeple->spineData.GetDressItemID(BigEquipType::Shirt), 40021);
  const Json saved = SavedNow();
  EXPECT_EQ(saved["MainBodyData"], own_look_);
  EXPECT_TRUE(saved[KeptLook::kSaveKey].empty());
}

// Her index is 3 in a league of 4, so the table starts at index 1: places 2, 3 and 4. The medal
// must follow the place and not the row, and place 4 has none.
TEST_F(UiMainTest, EachOfTheFirstPlacesShowsItsOwnMedalInTheMiniTable) {
  // Last of four, she is shown with the second and third places in the top rows.
  Arrive(InLeague(4, 4));
  const auto medal = [](int item) {
    return At(fmt::format("UiMain/RankRoot/RankItem{}/ranknubimg", item))->Get<Image>()->sprite();
  };
  EXPECT_THAT(medal(0)->path(), testing::EndsWith("medal_2.png"));
  EXPECT_THAT(medal(1)->path(), testing::EndsWith("medal_3.png"));
  EXPECT_FALSE(At("UiMain/RankRoot/RankItem2/ranknubimg")->active());
}

TEST_F(UiMainTest, HiddenButtonsTakeNoTapsUntilTheyAreBack) {
  Arrive();
  UiMain::Ins().HideAni();
  RunFor(0.5);
  for (const Ref<Object>& child : At("UiMain")->Children()) {
    // These three are left out of the opacity check.
    if (child->name() == "peopleroot" || child->name() == "Bt_Play" || child->name() == "rankani") {
      continue;
    }
    EXPECT_EQ(child->Get<CanvasGroup>()->alpha(), 0) << child->name();
  }
  // The tap goes to the button's place on the screen, as a finger's would, so an invisible button
  // that still took input would open the settings.
  Tap("UiMain/RoleItem/Bt_Setting");
  EXPECT_FALSE(IsActive("UiSetting"));

  UiMain::Ins().ShowUi();
  RunFor(0.5);
  Tap("UiMain/RoleItem/Bt_Setting");
  EXPECT_TRUE(IsActive("UiSetting"));
}

TEST_F(UiMainTest, AnActionWaitsForTheControlsToSlideAwayAndRunsOnce) {
  Arrive();
  int runs = 0;
  UiMain::Ins().callAction = [&] { ++runs; };
  // The action is set once and not again for the second round, so the count stays at 1: it is used
  // up by the first slide and runs only after that has ended.
  for (const int runs_before : {0, 1}) {
    UiMain::Ins().HideAni();
    EXPECT_EQ(runs, runs_before);
    RunFor(0.5);
    EXPECT_EQ(runs, 1);
  }
}

TEST_F(UiMainTest, ACheckThatIsStillToComeDoesNotFollowHerOntoTheNextScreen) {
  Arrive();
  // An unfinished guide makes ShowUi plan a check that would open the mask. Hiding straight
  // afterwards has to cancel it.
  PlayerData::guideindex = 0;
  UiMain::Ins().ShowUi();
  UiMain::Ins().HideAni();
  RunFor(1);
  EXPECT_FALSE(IsActive("UiGuideMask"));
}

TEST_F(UiMainTest, EachStepOfTheGuideReplacesTheLastOnesButton) {
  Arrive();
  UiGuideMask& mask = UiGuideMask::Ins();
  mask.SetShowB(GuideStep::kDressUp);
  EXPECT_TRUE(IsActive("UiGuideMask/Bt_Live"));
  mask.SetShowC(GuideStep::kDressUp);
  EXPECT_TRUE(IsActive("UiGuideMask/Bt_OnLive"));
  EXPECT_FALSE(IsActive("UiGuideMask/Bt_Live"));
  mask.Hide();
  // Hiding also removes the figure, so none is left over for the next step.
  EXPECT_EQ(mask.Find("peopleroot")->child_count(), 0);
}

}  // namespace
}  // namespace glamlet
