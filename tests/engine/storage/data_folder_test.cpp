/*
 * Checks where the data folder lies, that a lock keeps a second copy of the game out of it, and
 * when preferences are written there. The tests use temporary folders and change the folder
 * through DataFolder's global state, which Preferences builds on. The writing at focus loss
 * happens on another thread, so the test waits for it before looking at the disk.
 */
#include "engine/storage/data_folder.h"

#include <cstdlib>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/file.h>

#include "engine/core/threads.h"
#include "engine/frame_loop.h"
#include "engine/scene/focus.h"
#include "engine/storage/preferences.h"
#include "support/temp_folder.h"

namespace glamlet {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(DataFolderTest, LiesInTheUsersDataHomeOrWhereItIsTold) {
  const TempFolder home;
  EXPECT_THROW(DataFolder::path(), Error);

  setenv("HOME", home.path().c_str(), 1);
  // An empty variable counts as unset, so the folder falls back to .local/share under HOME.
  setenv("XDG_DATA_HOME", "", 1);
  DataFolder::OpenForUser("game");
  EXPECT_EQ(DataFolder::path(), home / ".local/share/game");

  setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
  DataFolder::OpenForUser("game");
  EXPECT_EQ(DataFolder::path(), home / "data/game");
  EXPECT_EQ(DataFolder::shared_root(), home.path());

  DataFolder::Open(home / "given/folder/");
  // Compares the folders themselves, so the trailing slash does not matter. Both must exist for
  // this, so Open has made the nested folders.
  EXPECT_TRUE(std::filesystem::equivalent(DataFolder::shared_root(), home / "given/folder"));
}

TEST(DataFolderTest, OnlyOneCopyOfTheGameCanHaveIt) {
  const TempFolder folder;
  // A flock lock belongs to the opened file and not to the process, so this second descriptor
  // stands in for another copy of the game.
  const int other_copy = open(folder.path().c_str(), O_RDONLY);
  ASSERT_EQ(flock(other_copy, LOCK_EX), 0);
  EXPECT_THAT([&] { DataFolder::Open(folder.path()); },
              ThrowsMessage<Error>(HasSubstr("already running")));
  // A refused Open leaves no folder in use.
  EXPECT_THROW(DataFolder::path(), Error);

  flock(other_copy, LOCK_UN);
  DataFolder::Open(folder.path());
  // LOCK_NB makes the call fail at once instead of waiting for the lock that the game now holds.
  EXPECT_NE(flock(other_copy, LOCK_EX | LOCK_NB), 0);
}

TEST(PreferencesTest, ReachTheDiskAtFocusLossAndShutDownOnly) {
  const TempFolder folder;
  DataFolder::Open(folder.path());
  // Peek reads the file itself, so this shows what was written and not what Preferences holds in
  // memory.
  const auto on_disk = [&] { return SaveFile::Peek(folder / "Preferences.save").dump(); };

  Preferences::Set("seconds", 1);
  FrameLoop::Step();
  EXPECT_EQ(Preferences::Get("seconds", 0), 1);
  EXPECT_EQ(on_disk(), "{}");

  Focus::SetWindowFocused(false);
  Preferences::Set("seconds", 2);
  Background::WaitForAll();  // The focus loss writes on another thread.
  // Still 1, as the write took the values at the moment of the focus loss, before 2 was set.
  EXPECT_EQ(on_disk(), R"({"seconds":1})");

  FrameLoop::ShutDown();
  EXPECT_EQ(on_disk(), R"({"seconds":2})");
}

}  // namespace
}  // namespace glamlet
