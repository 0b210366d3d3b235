/*
 * Runs the store of saved values against a temporary folder. Values set through EaseUse stay in
 * memory after init and reach the file at a sync, so the tests compare what is read back with what
 * Peek finds on disk. Replacing the singleton imitates a new start of the game. Damage, wrong
 * types and a folder that cannot be written must leave the game running.
 */
#include <fstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "foundation/framework/ease_use.h"
#include "support/temp_folder.h"

namespace glamlet {
namespace {

using Lumo::LocalDataManager;

struct Diary : Lumo::LocalData {
  void SavedFields(auto field) { field("pages", pages); }

  int pages = 12;
};

class SaveStoreTest : public testing::Test {
 protected:
  SaveStoreTest() { DataFolder::Open(folder_.path()); }

  static LocalDataManager& Store() { return LocalDataManager::Instance(); }
  static void Restart() {
    // Dropping the instance loses what was not synced, so the init below depends on the disk
    // alone.
    LocalDataManager::SetInstance(nullptr);
    Store().init();
  }
  std::string OnDisk() const { return SaveFile::Peek(file_).dump(); }

  TempFolder folder_;
  std::filesystem::path file_ = folder_ / "GlobleData/GlobleData.save";
};

TEST_F(SaveStoreTest, ValuesCountFromInitAndReachTheDiskAtSync) {
  EaseUse::SetGlobleData("name", "Early");
  EXPECT_EQ(EaseUse::GetGlobleData("name", "Nobody"), "Nobody");
  EXPECT_THROW(Store().ReadGlobleData("Fans", 0), Error);
  Store().SyncGlobleData();
  EXPECT_FALSE(exists(file_));

  Store().init();
  EaseUse::SetGlobleData("Fans", 5);
  EXPECT_EQ(EaseUse::GetGlobleData("Fans", 0), 5);
  EXPECT_EQ(OnDisk(), R"({"globleDataId":111})");

  EXPECT_TRUE(Store().SyncGlobleData());
  EaseUse::SetGlobleData("Fans", 6);
  Restart();
  EXPECT_EQ(EaseUse::GetGlobleData("Fans", 0), 5);
}

TEST_F(SaveStoreTest, ADamagedFileOrAMistypedValueDoesNotStopTheStart) {
  Store().init();
  EaseUse::SetGlobleData("globleDataId", "oops");
  EaseUse::SetGlobleData("Level", "nine");
  EaseUse::SetGlobleData("Fans", 5);
  // Synced twice with the same values, so that a copy from before the last write also holds all
  // three when the file itself is ruined.
  ASSERT_TRUE(Store().SyncGlobleData() && Store().SyncGlobleData());
  std::ofstream(file_) << "scribble";

  Restart();
  EXPECT_EQ(Store().condition(), SaveFile::Condition::kRestored);
  EXPECT_EQ(EaseUse::GetGlobleData("Level", 1), 1);
  // The mistyped id is 111 again after init, while the mistyped Level stays on disk and merely
  // reads as the default.
  EXPECT_EQ(OnDisk(), R"({"globleDataId":111,"Level":"nine","Fans":5})");
}

TEST_F(SaveStoreTest, AFolderThatTakesNoFilesIsReportedAndTheGameGoesOn) {
  std::ofstream(folder_ / "GlobleData") << "a file in the folder's place";
  Store().init();
  EaseUse::SetGlobleData("Fans", 5);
  EXPECT_FALSE(Store().SyncGlobleData());
  EXPECT_EQ(EaseUse::GetGlobleData("Fans", 0), 5);

  EXPECT_FALSE(LocalDataManager::SaveData111(Diary(), "GlobleData/diary"));
  EXPECT_THAT(Log::Recent().back().text, testing::StartsWith("Write:"));
}

TEST_F(SaveStoreTest, OtherFilesAreWrittenAndDeletedOnTheirOwn) {
  // A leading dot starts no extension, so ".a" still gets one, while "a.b" is left alone.
  EXPECT_EQ(LocalDataManager::fomatUrl("a.b"), "a.b");
  EXPECT_EQ(LocalDataManager::fomatUrl(".a"), ".a.save");

  Store().SaveData(7, "extra");
  Store().SaveData(8, "extra");
  ASSERT_TRUE(Store().syncDataToFile("extra") && Store().DelKey("7", "extra.save"));
  EXPECT_EQ(SaveFile::Peek(folder_ / "extra.save").dump(), R"({"8":8})");
  Store().DelData("extra");
  EXPECT_FALSE(Store().FileExists("extra"));

  // The inner braces fill the base class: its 3 becomes part of the file name diary3.data, and
  // pages keeps its default 12.
  ASSERT_TRUE(LocalDataManager::SaveData111(Diary{{3}}, "diary"));
  EXPECT_EQ(Json::from_cbor(Files::Read(folder_ / "diary3.data").value())["pages"], 12);
}

}  // namespace
}  // namespace glamlet
