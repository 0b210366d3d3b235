// What can go wrong around the game: odd saves, damaged files, a locked folder, and the monkey.

#include <set>

#include <linux/capability.h>
#include <sys/prctl.h>

#include "journeys/steps.h"

namespace glamlet {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::SizeIs;

using Mishaps = Steps;

Json LeagueRow(int place, int head, bool own) {
  return {{"ranknub", place}, {"name", "Ada"}, {"iconindex", head}, {"cupnub", 3}, {"isown", own}};
}

TEST_F(Mishaps, ValuesThatNoTableKnowsStartAfreshAndTheOthersAreKept) {
  constexpr int kHuge = std::numeric_limits<int>::max();
  // A look saved by the game itself, so that 69999 is the only thing changed in `lost_dress`.
  const Json first_look = [this] {
    Start({.saved = PastTheTutorial()});
    PassTitle();
    TapWhenReady("UiMain/ButtonRoot/Bt_DressUp");
    TapWhenReady("DressPanel/rightPanel/saveBtn");
    return Saved()["MainBodyData"];
  }();
  Json lost_dress = first_look;
  lost_dress["6"] = 69999;

  // The first save errs upwards, the second mostly downwards, and neither has rows enough for a
  // full league of 100.
  const Json odd_saves[] = {
      {{"Level", 99},
       {"OneLevel", 99},
       {"TrophyCupLev", 99},
       {"iconindex", 99},
       {"Fans", kHuge},
       {"oneLiveGameNum", kHuge},
       {"MainBodyData", lost_dress},
       {"UnlockDressList", {69999}},
       {"SaveHeadDict", {{"99", {{"id", 99}, {"isNew", true}, {"isShow", true}}}}},
       {"rankPeoples", {LeagueRow(1, 1, false), LeagueRow(2, 1, false)}}},
      {{"Level", 0},
       {"OneLevel", -1},
       {"OrderLevel", 0},
       {"Fans", -5},
       {"MainBodyData", {{"1", -1}, {"40", 20021}}},
       {"rankPeoples", {LeagueRow(1, 99, false), LeagueRow(700, 1, true)}}}};
  for (Json saved : odd_saves) {
    SCOPED_TRACE(saved.dump());
    // Set last, so that both saves carry two ordinary values that must come through unchanged.
    saved.update({{"Diamond", 777}, {"Trophy", 3}});
    Start({.saved = saved});
    PassTitle();
    ExpectSaved({{"Diamond", 777}, {"Trophy", 3}, {"Level", 1}, {"OneLevel", 1}});
    EXPECT_THAT(Saved()["rankPeoples"], SizeIs(100));
    // A bad value that outlived the start may only do harm on a later screen, so the monkey plays
    // on from here.
    Do("monkey 300");
  }
}

TEST_F(Mishaps, DamagedPreferencesAndPhotosCostNoProgress) {
  Start({.saved = PastTheTutorial({{"Diamond", 777}}), .clock = "2026-03-07T19:00:00"});
  PassTitle();
  EnterContest();
  // Losing focus writes the files, and the kill then makes sure that the game does not write over
  // the damage.
  Do("focus off");
  Kill();
  for (const char* file : {"Preferences.save", "Pictures/Glamlet/2026_3_7.jpg"}) {
    fs::resize_file(data_folder() / file, fs::file_size(data_folder() / file) / 2);
  }

  // Begun before the restart, because the player inherits stderr as it is when it is started.
  testing::internal::CaptureStderr();
  // Keeps the clock at seven in the evening, which a plain Start would set back to ten in the
  // morning.
  Restart();
  PassTitle();
  TapWhenReady("UiMain/Bt_Ootd");
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_THAT(log, HasSubstr("Preferences.save is damaged"));
  EXPECT_THAT(log, HasSubstr("2026_3_7.jpg is damaged"));
  EXPECT_THAT(Sprite("UiOotdBegin/EndRoot/picroot/center"), HasSubstr("empty_runway"));
  ExpectSaved({{"Diamond", 777}, {"GetDayDress", true}});
}

TEST_F(Mishaps, AReadOnlyFolderIsToldAtTheStartAndTheGameCanBePlayed) {
  Start({.saved = PastTheTutorial({{"Diamond", 777}})});
  const Json before = SavedOnDisk();
  Kill();
  // Without write permission on a folder its owner can make, rename or remove no file in it.
  const auto set_writable = [this](fs::perm_options change) {
    for (const char* folder : {".", "GlobleData"}) {
      fs::permissions(data_folder() / folder, fs::perms::owner_write, change);
    }
  };
  set_writable(fs::perm_options::remove);
  // Run by root, the game would otherwise write whatever the permissions say.
  prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE);

  // The dropped capability counts from the next exec, so this player starts without it, while the
  // test keeps its own.
  Start();
  EXPECT_THAT(Text("ToastTip/Text"), HasSubstr("read-only"));
  PassTitle();
  EXPECT_EQ(Number("UiMain/CoinItem/value"), 777);
  EnterContest();
  EXPECT_EQ(Saved(), before);
  // Only a writable folder can be emptied when the test is over.
  set_writable(fs::perm_options::add);
}

// scripts/soak is the long form of this.
TEST_F(Mishaps, TheMonkeyReachesEveryModeFromAFreshInstall) {
  const Strings modes = {"DressPanel",  "UiLiveEnd",  "OneLivePanel", "UiOrderLiveEnd",
                         "UiOotdBegin", "UiDailyEnd", "UiCodex",      "UiSetting"};
  std::set<std::string> seen;
  Start();
  // Each restart comes after a round, so the monkey plays from 10:00, from 19:00 and from 23:58
  // into the next day; the last start only has to work.
  for (const char* later : {"2026-03-07T19:00:00", "2026-03-08T23:58:00", "2026-03-09T09:00:00"}) {
    const Strings panels = Do("monkey 600")["panels"];
    seen.insert(panels.begin(), panels.end());
    Restart(later);
  }
  EXPECT_THAT(seen, IsSupersetOf(modes));
}

}  // namespace
}  // namespace glamlet
