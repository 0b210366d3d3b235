/*
 * Runs the whole game from its start and checks what the title screen, the save file, the toasts
 * and the play counters do. The saved record is loaded by the tap on the title and written when
 * the window loses focus, so most tests place a save, start, tap and then leave. Time passes
 * through Step and RunFor.
 */
#include <fstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/assets/shipped_files.h"
#include "engine/core/threads.h"
#include "engine/scene/focus.h"
#include "foundation/framework/local_data_manager.h"
#include "foundation/prelude.h"
#include "platform/desktop/desktop.h"
#include "support/game_test.h"
#include "wardrobe/player/player_data.h"

namespace glamlet {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class GameMainTest : public GameTest {
 protected:
  static void LeaveAndReturn() {
    Focus::SetWindowFocused(false);
    Step();
    Focus::SetWindowFocused(true);
  }
};

TEST_F(GameMainTest, TheTitleSpeaksTheSavedLanguageAndItsTapLoadsTheRecord) {
  GivenSaved({{"LanguageIndex", 2}, {"Diamond", 900}, {"MusicSwitch", false}});
  StartGame();
  EXPECT_EQ(At("UiLoading/bt_next/icon/label")->Get<Text>()->text(), "Jugar");
  EXPECT_EQ(PlayerData::Diamond, 0);

  Tap("UiLoading/bt_next");
  EXPECT_EQ(PlayerData::Diamond, 900);
  EXPECT_FALSE(SoundHelper::Ins().BackSoundEnable);
  // A value the save does not hold: a second load would put back 900.
  PlayerData::Diamond = 901;
  PassTitle();  // A second tap, which must not load again.
  EXPECT_EQ(PlayerData::Diamond, 901);
  EXPECT_FALSE(IsActive("UiLoading"));
}

TEST_F(GameMainTest, TheTapReportsTheWholeSecondsSpentOnTheTitle) {
  StartGame();
  RunFor(2.6);
  Journal& journal = Desktop::Get().journal;
  // Empties the channel, so that what is read later comes from the tap alone.
  journal.Take(Journal::Channel::kEvents);
  Tap("UiLoading/bt_next");

  const auto events = journal.Take(Journal::Channel::kEvents);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].params.at("activity_name"), "loading加载");
  EXPECT_EQ(events[1].name, "app_home");
  // 2.6 seconds are cut to 2, not rounded to 3.
  EXPECT_EQ(events[1].params.at("_duration"), 2);
}

TEST_F(GameMainTest, LosingFocusSavesTheRecordOnlyOnceItHasLoaded) {
  GivenSaved({{"Diamond", 900}});
  StartGame();
  LeaveAndReturn();
  EXPECT_EQ(Saved()["Diamond"], 900);
  // Before the tap the game holds 0 diamonds; saving now would overwrite the 900 and add fields
  // such as Fans.
  EXPECT_FALSE(Saved().contains("Fans"));

  PassTitle();
  PlayerData::CostDiamond(100);
  // Spending alone writes nothing; the file changes when focus is lost.
  EXPECT_EQ(Saved()["Diamond"], 900);
  LeaveAndReturn();
  EXPECT_EQ(Saved()["Diamond"], 800);
  EXPECT_THAT(Toasts(), testing::IsEmpty());
}

TEST_F(GameMainTest, ASaveThatFailsIsToldWhenThePlayerReturns) {
  StartGame();
  const std::filesystem::path folder = Lumo::LocalDataManager::GlobalFile().parent_path();
  std::filesystem::remove_all(folder);
  // A plain file in the folder's place makes the save fail.
  std::ofstream(folder) << "in the way";

  Focus::SetWindowFocused(false);
  // The save must have ended and failed before the player returns. The five seconds after it check
  // that the notice waits and does not run out unseen.
  Background::WaitForAll();
  RunFor(5);
  Focus::SetWindowFocused(true);
  Step();
  EXPECT_THAT(Toasts(), ElementsAre(HasSubstr("could not be saved")));
}

TEST_F(GameMainTest, ADamagedSaveIsToldAtTheStart) {
  GivenSaved({{"Diamond", 1}});
  GivenSaved({{"Diamond", 2}});
  std::ofstream(Lumo::LocalDataManager::GlobalFile()) << "garbage";
  StartGame();
  EXPECT_THAT(Toasts(), ElementsAre(HasSubstr("was damaged")));
}

TEST_F(GameMainTest, PlayIsCountedInGameTimeForTheModeUntilItIsReported) {
  StartGame();
  RunFor(2);
  EXPECT_EQ(PlayerData::playtime, 2);

  GameOnlyTime::_instance->gametypeid = GameMode::kVersus;
  Time::SetScale(0.5f);
  RunFor(6);
  // Six seconds at half speed are three of game time: 2 + 3 = 5. The mode's own slot gets just
  // those three, since the first two passed before it was set.
  EXPECT_EQ(PlayerData::playtime, 5);
  EXPECT_THAT(PlayerData::GameTime, ElementsAre(0, 0, 0, 3, 0, 0, 0));

  LeaveAndReturn();
  EXPECT_THAT(PlayerData::GameTime, testing::Each(0));
}

TEST_F(GameMainTest, TheNoNetworkPanelFollowsEachPollAndCoversTheScreen) {
  Desktop::Get().device.SetNetworkReachable(false);
  StartGame();
  // The first poll falls between 0.25 and 0.35 seconds, the next about four seconds later; the
  // checks stand close on either side of both.
  RunFor(0.25);
  EXPECT_FALSE(IsActive("NetWorkPanel"));
  RunFor(0.1);
  EXPECT_TRUE(IsActive("NetWorkPanel"));
  Tap("UiLoading/bt_next");
  // The panel covers the title and must take the tap, or the game would go on.
  EXPECT_FALSE(PlayerData::IsGuide);

  Desktop::Get().device.SetNetworkReachable(true);
  RunFor(3.8);
  EXPECT_TRUE(IsActive("NetWorkPanel"));
  RunFor(0.2);
  EXPECT_FALSE(IsActive("NetWorkPanel"));
}

TEST_F(GameMainTest, MissingContentStopsTheStartWithAReason) {
  // A folder without the game's content, so the start has to fail and name what it misses.
  ShippedFiles::SetFolder(data_folder_.path());
  EXPECT_THAT([] { StartGame(); }, testing::ThrowsMessage<StartUpError>(HasSubstr("BuiltIn")));
}

}  // namespace
}  // namespace glamlet
