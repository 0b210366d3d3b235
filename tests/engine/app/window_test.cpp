/*
 * Runs the game in a window on a virtual display and works it from a second thread, as a person
 * would. Play keeps the game loop on the test's thread and hands the window to a script, which
 * must end the game by closing the window or raising a signal. The Witness in the scene notes what
 * reaches it in the Diary, and the script waits for those notes before its next act. After the
 * loop has returned, the tests compare the whole diary, so the order of events counts.
 */
#include <algorithm>
#include <condition_variable>
#include <csignal>
#include <future>
#include <mutex>
#include <thread>

#include <gmock/gmock.h>

#include "engine/app/application.h"
#include "engine/app/splash.h"
#include "engine/app/window_loop.h"
#include "engine/core/log.h"
#include "engine/core/threads.h"
#include "engine/ui/button.h"
#include "engine/ui/input.h"
#include "support/scene_test.h"
#include "support/virtual_display.h"

namespace glamlet {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// What has happened in the game, for the thread that plays the person at the desk.
class Diary {
 public:
  void Note(const std::string& entry) {
    const std::lock_guard lock(mutex_);
    entries_.push_back(entry);
    grew_.notify_all();
  }

  // Waits for the entry to be the newest one, not merely present, so that a second "focused" is
  // not mistaken for the first. After acts that cause several notes, await the last of them. It
  // throws after a minute, so that a lost event cannot hang the test.
  void Await(const std::string& entry) {
    std::unique_lock lock(mutex_);
    const auto is_last = [&] { return !entries_.empty() && entries_.back() == entry; };
    if (!grew_.wait_for(lock, std::chrono::minutes(1), is_last)) throw Error("Never: {}", entry);
  }

  // Takes no lock, so read it only once the game and the other thread have finished.
  const std::vector<std::string>& entries() const { return entries_; }

 private:
  std::mutex mutex_;
  std::condition_variable grew_;
  std::vector<std::string> entries_;
};

// Writes down the events it is sent. It keeps a reference to the diary, which must outlive it.
class Witness : public TouchTarget {
 public:
  explicit Witness(Diary& diary) : diary_(diary) {}

  void OnFocus(bool focused) override { diary_.Note(focused ? "focused" : "unfocused"); }
  void OnDestroy() override { diary_.Note("destroyed"); }
  void OnTyped(std::string_view text) override { diary_.Note("typed " + std::string(text)); }
  void OnEditKey(EditKey key) override { diary_.Note(key == EditKey::kLeft ? "left" : "key"); }
  bool OnWheel(float notches) override {
    diary_.Note(fmt::format("wheel {}", notches));
    return true;
  }

 private:
  Diary& diary_;
};

class WindowTest : public SceneTest {
 protected:
  // Runs the game on this thread, while `person` works its window from another and then ends it.
  void Play(const std::function<void(const std::string& window)>& person) {
    // The future from std::async waits for its thread when it is destroyed, so Play does not
    // return while the script still uses the locals captured by reference.
    auto at_the_desk = std::async(std::launch::async, [&] {
      try {
        // This note comes from the Witness, so once it is there the scene is loaded and can take
        // input.
        diary_.Await("focused");
        person(VirtualDisplay::AwaitWindow(Application::kName));
      } catch (const Error& error) {
        ADD_FAILURE() << error.what();
        // Ends the game after a failed wait; with the script gone, nobody would close the window
        // and the loop would go on.
        std::raise(SIGTERM);
      }
    });
    EXPECT_EQ(RunInWindow({.before_splash = [] { Background::Run(&Splash::Stop); },
                           .load_scene = [this] { LoadScene(); }}),
              EXIT_SUCCESS);
  }

  void LoadScene() {
    const Ref<Object> ground = Build(R"({"name": "ground", "anchor": "fill", "image": {},
      "children": [{"name": "go", "at": [400, 800], "size": [60, 60], "button": {}}]})");
    const Ref<Witness> witness = ground->Add<Witness>(diary_);
    ground->Find<Button>("go")->OnClick(NoOwner(), [this, witness] {
      Input::GiveKeyboardTo(witness);
      // Posted and not noted on the spot, so "clicked" appears after the handler has given the
      // keyboard away and the script may type.
      MainThread::Post([this] { diary_.Note("clicked"); });
    });
  }

  VirtualDisplay display_;
  Diary diary_;
};

TEST_F(WindowTest, MouseAndKeyboardReachTheGameAndClosingLosesFocusFirst) {
  Play([this](const std::string& window) {
    EXPECT_THAT(VirtualDisplay::Xdotool("getwindowgeometry " + window), HasSubstr("405x720"));
    // The screen now shows at a quarter of its size, between bars of 200 points.
    VirtualDisplay::Xdotool("windowsize --sync " + window + " 670 480");
    // 480 points of height show 1920, and 1080 / 4 = 270 of the 670 points of width leave two bars
    // of 200. The click lands at (435 - 200) * 4 = 940 across and 160 down, which is 400 right of
    // the centre and 800 above it: the middle of the button.
    VirtualDisplay::Click(window, {435, 40});
    diary_.Await("clicked");
    VirtualDisplay::Xdotool("key a Left");
    diary_.Await("left");
    // X11 reports a notch of the wheel downwards as button 5, which reaches the game as -1.
    VirtualDisplay::Xdotool("click 5");
    diary_.Await("wheel -1");
    VirtualDisplay::AskToClose(window);
  });
  EXPECT_THAT(diary_.entries(), ElementsAre("focused", "clicked", "typed a", "left", "wheel -1",
                                            "unfocused", "destroyed"));
}

TEST_F(WindowTest, FocusFollowsTheWindowAndASignalLosesItBeforeTheEnd) {
  Play([this](const std::string& window) {
    VirtualDisplay::Xdotool("windowunmap " + window);
    diary_.Await("unfocused");
    VirtualDisplay::Xdotool("windowmap --sync " + window + " windowfocus " + window);
    diary_.Await("focused");
    std::raise(SIGTERM);
  });
  EXPECT_THAT(diary_.entries(),
              ElementsAre("focused", "unfocused", "focused", "unfocused", "destroyed"));
}

TEST_F(WindowTest, AStartThatCannotGoOnSaysWhyOnTheScreenAndTheTerminal) {
  auto reader = std::async(std::launch::async, [] {
    // Until the error is logged the game's own window is there, whose id the next one takes over.
    while (std::ranges::count(Log::Recent(), "No content", &LogLine::text) == 0) {
      std::this_thread::yield();
    }
    VirtualDisplay::AskToClose(VirtualDisplay::AwaitWindow("Glamlet cannot run"));
  });
  // Unlike a plain Error in a start-up step, a StartUpError ends the start: the scene is not
  // loaded, and the diary stays empty.
  const int status = RunInWindow({.before_first_scene = [] { throw StartUpError("No content"); },
                                  .load_scene = [this] { LoadScene(); }});
  // Waits for the other thread and rethrows anything it threw, such as a window that did not
  // appear.
  reader.get();
  EXPECT_EQ(status, EXIT_FAILURE);
  EXPECT_EQ(Log::Recent().back().text, "No content");
  EXPECT_THAT(diary_.entries(), testing::IsEmpty());
}

TEST(NoDisplayTest, TheGameSaysSoAndDoesNotStart) {
  // With a display named in any of these, the window might open after all.
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(variable);
  // Had the step run, its message would be the last line of the log and not the one about the
  // display.
  EXPECT_EQ(RunInWindow({.before_splash = [] { throw StartUpError("It started"); }}), EXIT_FAILURE);
  EXPECT_THAT(Log::Recent().back().text, HasSubstr("no display"));
}

}  // namespace
}  // namespace glamlet
