/*
 * Checks that a save comes back as it was written and that no failure, kill or damage loses the
 * last good one. A save is written to a temporary file, and the renames that follow keep the one
 * before it as game.bak. Tests start from level 2 in the save and level 1 in that copy, so the
 * level read back tells which file it came from. FailingDisk interrupts the file calls one step at
 * a time, and FilesOnDisk compares the whole folder.
 */
#include "engine/storage/save_file.h"

#include <cerrno>
#include <fstream>
#include <map>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/core/threads.h"
#include "engine/storage/files.h"
#include "failing_disk.h"
#include "support/temp_folder.h"

namespace glamlet {
namespace {

namespace fs = std::filesystem;
using testing::AnyOf;
using testing::ElementsAre;
using testing::HasSubstr;
using Condition = SaveFile::Condition;

// Values with gaps and not from zero, so a save that used positions instead of the enum's numbers
// would show.
enum class Slot { kHair = 2, kShoes = 7 };

struct Rival {
  // One list of fields for both directions: whoever calls it passes what is done with a name and
  // its member.
  void SavedFields(auto field) {
    field("name", name);
    field("cups", cups);
  }
  bool operator==(const Rival&) const = default;

  std::string name;
  // Not zero, so a test can tell a field that was missing in the save from one read as 0.
  int cups = -1;
};

class SaveFileTest : public testing::Test {
 protected:
  bool Save(int level) const {
    // Opening reads the present save first, so the file calls of that reading count as steps too
    // in the tests that interrupt this.
    SaveFile file(path_);
    file.Set("level", level);
    return file.Write();
  }
  // 0 means that no level was found, as the tests save none below 1.
  int SavedLevel() const { return SaveFile(path_).Get("level", 0); }
  // Leaves level 2 in the save and level 1 in its previous copy.
  void StartWithTwoSaves() const {
    // Also removes damaged files set aside in an earlier round, so their numbering starts again at
    // 1.
    fs::remove_all(path_.parent_path());
    ASSERT_TRUE(Save(1) && Save(2));
  }
  std::map<fs::path, std::string> FilesOnDisk() const {
    std::map<fs::path, std::string> files;
    for (const fs::path& file : fs::directory_iterator(path_.parent_path())) {
      files[file.filename()] = *Files::Read(file);
    }
    return files;
  }

  TempFolder folder_;
  fs::path path_ = folder_ / "saves/game";
  fs::path backup_ = folder_ / "saves/game.bak";
};

TEST_F(SaveFileTest, EveryKindOfValueComesBackEqualAndInOrder) {
  const DateTime time{2026, 3, 7, 9, 5, 30};
  // The keys are deliberately not in rising order, so a map that sorts them would fail the
  // comparison.
  const OrderedMap<Slot, int> look{{Slot::kShoes, 70}, {Slot::kHair, -1}};
  const OrderedMap<int, Rival> rivals{{10, {"小美", 3}}, {-2, {"\"Bo\"\n", 0}}};
  SaveFile file(path_);
  file.Set("on", true);
  file.Set("name", "Mia");
  file.Set("revenue", 0.1f);
  file.Set("time", time);
  file.Set("pair", std::array{4, 5});
  file.Set("none", std::vector<Rival>{});
  file.Set("look", look);
  file.Set("rivals", rivals);
  ASSERT_TRUE(file.Write());

  const SaveFile again(path_);
  EXPECT_EQ(again.condition(), Condition::kSound);
  EXPECT_TRUE(again.Get("on", false));
  EXPECT_EQ(again.Get("name", std::string()), "Mia");
  EXPECT_EQ(again.Get("revenue", 0.f), 0.1f);
  EXPECT_EQ(again.Get("time", DateTime{}), time);
  EXPECT_THAT(again.Get("pair", std::array{0, 0}), ElementsAre(4, 5));
  // The fallback has one element, so an empty result must have come from the file.
  EXPECT_TRUE(again.Get("none", std::vector<Rival>(1)).empty());
  EXPECT_EQ(again.Get("look", OrderedMap<Slot, int>{}), look);
  EXPECT_EQ(again.Get("rivals", OrderedMap<int, Rival>{}), rivals);
  EXPECT_EQ(SaveFile::Peek(path_)["look"].dump(), R"({"7":70,"2":-1})");
}

TEST_F(SaveFileTest, AValueOfTheWrongShapeGivesTheFallback) {
  SaveFile file(path_);
  // "huge" is 2^32 + 1, which would turn into 1 if it were cut to 32 bits. "1x" begins with a
  // digit but is not a number.
  file.values() = Json::parse(R"({"text": "9", "huge": 4294967297, "half": 1.5, "mixed": [1, "2"],
                                  "short": [1], "map": {"1x": 1}, "old": {"name": "Bo"}})");
  for (const char* key : {"text", "huge", "half", "mixed", "map"}) {
    EXPECT_EQ(file.Get(key, 7), 7) << key;
    // The refusal is logged with the name of the value, so a lost setting can be traced.
    EXPECT_THAT(Log::Recent().back().text, HasSubstr(key));
    // One wrong element refuses the whole list: "mixed" gives the fallback and not [1].
    EXPECT_THAT(file.Get(key, std::vector{7}), ElementsAre(7)) << key;
    EXPECT_TRUE(file.Get(key, OrderedMap<int, int>{}).empty()) << key;
    EXPECT_EQ(file.Get(key, DateTime{2026}).year, 2026) << key;
  }
  // A fixed-size array must have its exact length; it is not filled up from the fallback.
  EXPECT_THAT(file.Get("short", std::array{7, 7}), ElementsAre(7, 7));
  // A field that is missing, as in a save from before it existed, keeps its default and does not
  // refuse the rest.
  EXPECT_EQ(file.Get("old", Rival{}), (Rival{"Bo", -1}));
}

TEST_F(SaveFileTest, BrokenUtf8DoesNotStopTheSave) {
  SaveFile file(path_);
  // The byte 0xff cannot occur in UTF-8, and the JSON library throws on such text by default when
  // writing it out.
  file.Set("name", "Mi\xff");
  file.Set("level", 4);
  ASSERT_TRUE(file.Write());
  EXPECT_EQ(SavedLevel(), 4);
}

TEST_F(SaveFileTest, TheBytesAreSyncedBeforeTheyAreRenamedAndTheFolderAfter) {
  StartWithTwoSaves();
  std::vector<std::string> calls;
  const FailingDisk disk([&](std::string_view call) {
    if (call == "fsync" || call == "rename") calls.emplace_back(call);
    return 0;
  });
  ASSERT_TRUE(Save(3));
  // The bytes must be on the disk before a name points to them, or a power cut could leave a save
  // with no content. The last fsync makes the renames themselves last.
  EXPECT_THAT(calls, ElementsAre("fsync", "rename", "rename", "fsync"));
}

TEST_F(SaveFileTest, ADiskThatFillsUpAtAnyStepIsReportedAndLosesNothing) {
  int good_calls = 0;
  // Each round lets one more call succeed before the disk is full, until a whole write passes
  // without a failure.
  for (bool failed = true; failed; ++good_calls) {
    SCOPED_TRACE(good_calls);
    StartWithTwoSaves();
    // Opened before the disk fails, so just the calls of Write are counted.
    SaveFile file(path_);
    file.Set("level", 3);
    {
      int calls = 0;
      // Once full, the disk stays full: the calls after the first failure fail as well, including
      // those made while tidying up.
      const FailingDisk disk([&](std::string_view) { return ++calls > good_calls ? ENOSPC : 0; });
      const bool written = file.Write();
      failed = calls > good_calls;
      ASSERT_EQ(written, !failed);
    }
    if (failed) {
      EXPECT_THAT(Log::Recent().back().text, HasSubstr("No space left"));
    }
    // It can be 3 after a reported failure, when the renames are done and a later step fails.
    EXPECT_THAT(SaveFile::Peek(path_).value("level", 0), AnyOf(2, 3));
    EXPECT_FALSE(FilesOnDisk().contains("game.tmp"));

    // The same object must be able to save once there is room again.
    ASSERT_TRUE(file.Write());
    EXPECT_EQ(SavedLevel(), 3);
  }
  // If the calls did not pass through FailingDisk, the first round would succeed and the loop
  // would end without having tested anything.
  EXPECT_GT(good_calls, 10) << "the disk calls are not being intercepted";
}

TEST_F(SaveFileTest, AProcessKilledAtAnyStepLeavesTheOldSaveOrTheNew) {
  const auto killed_while_saving = [this](int level, int good_calls) {
    if (fork() == 0) {
      // SIGKILL cannot be caught, so the child stops right before this call, with no destructor or
      // tidying up.
      const FailingDisk disk([&](std::string_view) { return good_calls-- ? 0 : raise(SIGKILL); });
      // _exit skips the exit handlers and destructors that the child got from the test, such as
      // the one for the temporary folder.
      _exit(Save(level) ? 0 : 1);
    }
    int status = 0;
    wait(&status);
    // True if the child was killed, false once it had enough calls to finish, which ends the loops
    // below.
    return WIFSIGNALED(status);
  };
  int step = 0;
  for (bool killed = true; killed; ++step) {
    SCOPED_TRACE(step);
    StartWithTwoSaves();
    killed = killed_while_saving(3, step);
    const int survivor = SavedLevel();
    // A killed save may leave 2 or 3, but one that finished must have left 3.
    EXPECT_THAT(survivor, AnyOf(killed ? 2 : 3, 3));
    // What the first cut left behind must stand a second one.
    for (int second_step = 0; killed_while_saving(4, second_step); ++second_step) {
      EXPECT_THAT(SavedLevel(), AnyOf(survivor, 4));
    }
    EXPECT_EQ(SavedLevel(), 4);
  }
  EXPECT_GT(step, 10) << "the disk calls are not being intercepted";
}

TEST_F(SaveFileTest, ADamagedSaveIsSetAsideAndTheLastGoodCopyIsUsed) {
  StartWithTwoSaves();
  const std::string good = *Files::Read(path_);
  std::string altered = good;
  altered[altered.rfind('2')] = '9';
  // One character changed, the end cut off, an empty file, and valid JSON that is still not a
  // save.
  const std::vector<std::string> damages{altered, good.substr(0, good.size() - 3), "", "{}"};

  for (const std::string& damaged : damages) {
    std::ofstream(path_) << damaged;
    const auto before_peeking = FilesOnDisk();
    EXPECT_EQ(SaveFile::Peek(path_)["level"], 1);
    // Peek falls back to the previous copy too, but must not move or write a file while doing so.
    EXPECT_EQ(FilesOnDisk(), before_peeking);

    const SaveFile file(path_);
    EXPECT_EQ(file.condition(), Condition::kRestored);
    EXPECT_EQ(file.Get("level", 0), 1);
    EXPECT_TRUE(file.Write());
  }
  for (size_t i = 0; i < damages.size(); ++i) {
    // The damaged files are numbered from 1 in the order found, and their bytes are kept as they
    // were.
    EXPECT_EQ(FilesOnDisk().at(fmt::format("game.damaged-{}", i + 1)), damages[i]);
  }
}

TEST_F(SaveFileTest, WithNoGoodCopyItStartsAfreshAndKeepsBoth) {
  StartWithTwoSaves();
  std::ofstream(path_) << "first";
  std::ofstream(backup_) << "second";
  EXPECT_EQ(SaveFile(path_).condition(), Condition::kLost);
  // Two saves, so both the save and its previous copy are written anew over the names that were
  // damaged.
  ASSERT_TRUE(Save(5) && Save(6));
  EXPECT_EQ(FilesOnDisk().at("game.damaged-1"), "first");
  EXPECT_EQ(FilesOnDisk().at("game.bak.damaged-1"), "second");
}

TEST_F(SaveFileTest, DamageDoneWhileTheGameRunsDoesNotReachTheGoodCopy) {
  StartWithTwoSaves();
  const SaveFile file(path_);
  std::ofstream(path_) << "scribble";
  ASSERT_TRUE(file.Write());
  EXPECT_EQ(FilesOnDisk().at("game.damaged-1"), "scribble");
  // Write looks at the file before making it the previous copy. Without that, the scribble would
  // have replaced level 1.
  EXPECT_EQ(SaveFile::Peek(backup_)["level"], 1);
  EXPECT_EQ(SavedLevel(), 2);
}

TEST_F(SaveFileTest, ASaveThatCouldNotBeReadIsNeverReplaced) {
  for (const bool only_backup_left : {false, true}) {
    StartWithTwoSaves();
    if (only_backup_left) fs::remove(path_);
    const auto before = FilesOnDisk();
    std::optional<FailingDisk> disk([](std::string_view call) { return call == "read" ? EIO : 0; });
    const SaveFile file(path_);
    // The disk works again from here, so the refusal below comes from the failed reading alone.
    // Writing now would replace a save whose values were never seen.
    disk.reset();

    EXPECT_EQ(file.condition(), Condition::kUnreadable);
    EXPECT_FALSE(file.Write());
    EXPECT_EQ(FilesOnDisk(), before);
  }
}

TEST_F(SaveFileTest, WritesInTheBackgroundLandInOrderAndTellTheMainThread) {
  SaveFile file(path_);
  std::vector<bool> told;
  const auto tell = [&](bool written) { told.push_back(written); };
  for (const int level : {1, 2, 3}) {
    file.Set("level", level);
    // Takes the values as they are now, so later changes do not slip into a write that is still
    // waiting.
    file.WriteInBackground(tell);
  }
  file.Set("level", 4);  // After the last write was asked for, so it is not in it.
  Background::WaitForAll();
  EXPECT_EQ(SavedLevel(), 3);
  // The writes are done, but the callbacks wait until the main thread runs what was posted.
  EXPECT_THAT(told, testing::IsEmpty());
  MainThread::RunPosted();
  EXPECT_THAT(told, ElementsAre(true, true, true));

  told.clear();
  // Made before the write is queued, and the wait below comes before it ends, so the background
  // thread finds it in place throughout.
  const FailingDisk disk([](std::string_view call) { return call == "fsync" ? EIO : 0; });
  file.WriteInBackground(tell);
  EXPECT_FALSE(file.Write());  // Waits for the one under way, which must not land after it.
  Background::WaitForAll();
  MainThread::RunPosted();
  EXPECT_THAT(told, ElementsAre(false));
  // Syncing fails before the renames, so the earlier save stays.
  EXPECT_EQ(SavedLevel(), 3);
}

}  // namespace
}  // namespace glamlet
