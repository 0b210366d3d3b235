// The game's own program in a window, for what scripted play cannot show: signals and its end.

#include <chrono>
#include <csignal>
#include <thread>

#include <fmt/format.h>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include "engine/assets/shipped_files.h"
#include "engine/core/error.h"
#include "engine/storage/files.h"
#include "engine/storage/save_file.h"
#include "journeys/steps.h"
#include "support/child_process.h"
#include "support/virtual_display.h"

namespace glamlet {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr std::chrono::milliseconds kPatience = 2min;
constexpr char kLoadedReport[] = "loading加载";  // In the journal, once her progress has loaded.

// Sees a folder's files being made, written, closed and renamed.
class FolderWatch {
 public:
  explicit FolderWatch(const fs::path& folder) : events_(inotify_init1(IN_CLOEXEC)) {
    inotify_add_watch(events_, folder.c_str(),
                      IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO);
  }
  FolderWatch(const FolderWatch&) = delete;
  ~FolderWatch() { close(events_); }

  void AwaitChanges(int count) {
    alignas(inotify_event) char buffer[4096];
    while (count > 0) {
      pollfd ready{.fd = events_, .events = POLLIN};
      if (poll(&ready, 1, kPatience.count()) != 1) throw Error("The folder did not change");
      const char* end = buffer + read(events_, buffer, sizeof buffer);
      for (const char* event = buffer; event < end; --count) {
        event += sizeof(inotify_event) + reinterpret_cast<const inotify_event*>(event)->len;
      }
    }
  }

 private:
  int events_;
};

class RealGame : public Steps {
 protected:
  // Leaves a save that the game has not written yet, and notes where the title's button is.
  void GivenSaved(const Json& values) {
    Start({.saved = PastTheTutorial(values), .screen = "405x720"});
    const std::array<int, 4> rect = Get("UiLoading/bt_next")["rect"];
    play_button_ = {rect[0] + rect[2] / 2, rect[1] + rect[3] / 2};
    Kill();
    fs::remove(data_folder() / "journal.jsonl");
  }

  void Launch(const fs::path& program = ShippedFiles::Folder() / "glamlet") {
    game_.emplace(program, Strings{"--data", data_folder().path()});
  }

  // The tap that loads her progress.
  void ClickPlay() {
    const std::string window = VirtualDisplay::AwaitWindow("Glamlet");
    const auto give_up = std::chrono::steady_clock::now() + kPatience;
    while (Files::Read(data_folder() / "journal.jsonl").value_or("").find(kLoadedReport) ==
           std::string::npos) {
      if (std::chrono::steady_clock::now() > give_up) throw Error("The title took no click");
      try {
        VirtualDisplay::Click(window, play_button_);
      } catch (const Error&) {
        // The click before may have ended the game; the journal tells.
      }
      std::this_thread::sleep_for(100ms);
    }
  }

  // A copy of the program, with content in which the second half of one bundle is zeros.
  fs::path InstallWithDamaged(const std::string& bundle) {
    const fs::path built = ShippedFiles::Folder();
    fs::copy_file(built / "glamlet", installed_ / "glamlet");
    fs::copy(built / "AssetBundle", installed_ / "AssetBundle", fs::copy_options::recursive);
    const fs::path file = installed_ / "AssetBundle/Android" / bundle;
    const auto size = fs::file_size(file);
    fs::resize_file(file, size / 2);
    fs::resize_file(file, size);
    return installed_ / "glamlet";
  }

  fs::path SavePath() const { return data_folder() / "GlobleData/GlobleData.save"; }

  VirtualDisplay display_;
  TempFolder installed_;
  PixelSize play_button_;
  std::optional<ChildProcess> game_;
};

// scripts/soak repeats this.
TEST_F(RealGame, KilledAtAnyStepOfASaveItStartsWithTheOldProgressOrTheNew) {
  // The new file is made, written and closed; then the old one and the new one are renamed.
  constexpr int kStepsOfASave = 5;
  for (int step = 1; step <= kStepsOfASave; ++step) {
    SCOPED_TRACE(step);
    // Loading gives her a league, which is what the new progress has and the old has not.
    const int diamonds = 1000 + step;
    GivenSaved({{"Diamond", diamonds}, {"rankPeoples", Json::array()}});
    const Json old_progress = SaveFile::Peek(SavePath());
    Launch();
    ClickPlay();

    FolderWatch watch(SavePath().parent_path());
    game_->Signal(SIGTERM);
    watch.AwaitChanges(step);
    game_.reset();

    Start();
    const Json found = SavedOnDisk();
    const bool is_old = found == old_progress;
    if (!is_old) {
      EXPECT_THAT(found["rankPeoples"], testing::SizeIs(100));
    }
    PassTitle();
    EXPECT_EQ(Number("UiMain/CoinItem/value"), diamonds);
    fmt::print("killed at step {}: {} progress\n", step, is_old ? "old" : "new");
  }
}

TEST_F(RealGame, ABundleFoundDamagedInMidGameIsNamedAndHerProgressSaved) {
  GivenSaved({{"Diamond", 777}});
  testing::internal::CaptureStderr();
  Launch(InstallWithDamaged("pictures_transition.ab"));
  ClickPlay();
  VirtualDisplay::AskToClose(VirtualDisplay::AwaitWindow("Glamlet cannot run"));
  EXPECT_EQ(game_->Finish(), EXIT_FAILURE);
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              testing::ContainsRegex("content cannot be loaded.*pictures_transition.ab"));

  const Json saved = SaveFile::Peek(SavePath());
  EXPECT_EQ(saved["Diamond"], 777);
  EXPECT_TRUE(saved.contains("rankPeoples"));
}

}  // namespace
}  // namespace glamlet
