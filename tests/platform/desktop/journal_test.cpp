/*
 * Checks the journal's files and the events it holds in memory. Each test opens a fresh data
 * folder before it creates a Journal.
 */
#include "platform/desktop/journal.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/storage/data_folder.h"
#include "support/temp_folder.h"

namespace glamlet {
namespace {

constexpr auto kChannel = Journal::Channel::kEvents;

TEST(JournalTest, StaysBoundedAcrossRunsAndKeepsTheNewestLinesWhole) {
  const TempFolder folder;
  DataFolder::Open(folder.path());
  int written = 0;
  for (int run = 0; run < 5; ++run) {
    Journal journal;
    for (int i = 0; i < 150; ++i) {
      // The line break must not split the record, and \xff is not valid UTF-8, so the text has to
      // be made fit for JSON before it is written.
      journal.Write(kChannel, "step",
                    {{"n", ++written}, {"text", std::string(1000, 'x') + "\n\xff"}});
    }
  }

  std::vector<int> kept;
  // The previous file is read first, which puts the numbers in order from oldest to newest.
  for (const char* name : {Journal::kPreviousFileName, Journal::kFileName}) {
    EXPECT_LE(std::filesystem::file_size(folder / name), Journal::kMostFileBytes);
    std::ifstream file(folder / name);
    for (std::string line; std::getline(file, line);)
      kept.push_back(Json::parse(line)["params"]["n"]);
  }
  ASSERT_GT(kept.size(), 200u);
  EXPECT_EQ(kept.back(), written);
  // No gaps: if 501 to 750 were kept, there would have to be exactly 250 lines.
  EXPECT_EQ(kept.back() - kept.front() + 1, std::ssize(kept));
}

TEST(JournalTest, AFileThatCannotBeWrittenCostsOneWarning) {
  const TempFolder folder;
  DataFolder::Open(folder.path());
  // A folder under the journal's name makes opening the file fail. Both events must still be there
  // to take.
  std::filesystem::create_directory(folder / Journal::kFileName);
  Journal journal;
  journal.Write(kChannel, "first");
  journal.Write(kChannel, "second");
  EXPECT_EQ(Log::Recent().size(), 1u);
  EXPECT_EQ(journal.Take(kChannel).size(), 2u);
}

}  // namespace
}  // namespace glamlet
