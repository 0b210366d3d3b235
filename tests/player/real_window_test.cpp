// A new player's first two visits, in a real window and with a real mouse. The test only looks at
// the scene, to know where to click and when.

#include <csignal>
#include <future>

#include <glm/geometric.hpp>
#include <gmock/gmock.h>

#include "engine/app/application.h"
#include "engine/app/window_loop.h"
#include "engine/core/faults.h"
#include "engine/core/threads.h"
#include "engine/scene/screen.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/storage/save_file.h"
#include "engine/ui/input.h"
#include "foundation/app/game_start_up.h"
#include "foundation/framework/local_data_manager.h"
#include "player/sight.h"
#include "support/temp_folder.h"
#include "support/virtual_display.h"
#include "wardrobe/avatar/spine_peo_ple_item.h"
#include "wardrobe/dress/dress_data.h"
#include "wardrobe/screens/photo/garden_tool.h"

namespace glamlet {
namespace {

using namespace std::chrono_literals;

constexpr auto kPatience = 120s;
constexpr char kTabs[] = "DressPanel/panel/DressType/Viewport/Content/#";
constexpr char kGrid[] = "DressPanel/panel/ItemScroll/Viewport/Content";

// Works the window from a thread of her own, while the game runs on the main one.
class Person {
 public:
  Person() : window_(VirtualDisplay::AwaitWindow(Application::kName)) {
    const std::string geometry = VirtualDisplay::Xdotool("getwindowgeometry --shell " + window_);
    zoom_ = std::stof(geometry.substr(geometry.find("WIDTH=") + 6)) / Screen::kReferenceSize.x;
  }

  // Gives what `look` finds in the next frame.
  template <class Glance>
  static auto See(Glance look) {
    const auto task = std::make_shared<std::packaged_task<decltype(look())()>>(std::move(look));
    auto found = task->get_future();
    MainThread::Post([task] { (*task)(); });
    if (found.wait_for(kPatience) != std::future_status::ready) throw Error("The game has stopped");
    return found.get();
  }

  static void Await(const std::string& what, const std::function<bool()>& condition) {
    const auto limit = std::chrono::steady_clock::now() + kPatience;
    while (!See(condition)) {
      if (std::chrono::steady_clock::now() > limit) throw Error("Waited in vain for {}", what);
    }
  }
  static void AwaitShown(const std::string& path) {
    Await(path, [path] { return IsShown(path); });
  }

  // Waits until nothing lies over it and it has come to rest.
  void Click(const std::string& path) const {
    const auto aim = std::make_shared<Vec2>(-1);
    Await(path, [path, aim] {
      if (!IsShown(path)) return false;
      const Ref<Object> object = FindByPath(path);
      const Vec2 before = std::exchange(*aim, AimAt(*object));
      const Ref<TouchTarget> on_top = Input::TargetAt(*aim);
      return on_top && &on_top->object() == object.get() && glm::distance(before, *aim) < 1;
    });
    VirtualDisplay::Click(window_, FlipVertically(*aim) * zoom_);
  }

  void TurnWheel() const { VirtualDisplay::Xdotool("click 5"); }

  // Presses on it, moves the mouse up by `pixels` of the window over a few frames, and lets go.
  void DragUp(const std::string& path, int pixels) const {
    constexpr int kMoves = 8;
    const PixelSize from = FlipVertically(See([path] { return AimAt(*FindByPath(path)); })) * zoom_;
    std::string hand =
        fmt::format("mousemove --window {} {} {} mousedown 1", window_, from.x, from.y);
    for (int move = 1; move <= kMoves; ++move) {
      hand += fmt::format(" sleep 0.03 mousemove --window {} {} {}", window_, from.x,
                          from.y - pixels * move / kMoves);
    }
    VirtualDisplay::Xdotool(hand + " mouseup 1");
  }
  void CloseWindow() const { VirtualDisplay::AskToClose(window_); }

 private:
  const std::string window_;
  float zoom_;
};

// Runs the game until the person has done all that and closed the window.
void Visit(const std::function<void(const Person&)>& play) {
  auto at_the_desk = std::async(std::launch::async, [&] {
    try {
      const Person person;
      person.Click("UiLoading/bt_next");
      play(person);
      person.CloseWindow();
    } catch (const std::exception& error) {
      ADD_FAILURE() << error.what();
      std::raise(SIGTERM);
    }
  });
  EXPECT_EQ(RunInWindow(GameStartUp()), EXIT_SUCCESS);
  at_the_desk.get();
  EXPECT_THAT(Faults::All(), testing::IsEmpty());
}

// Opens the tab, and clicks its first new piece that is locked, or is not.
std::string ClickPiece(const Person& person, BigEquipType slot, bool locked) {
  person.Click(kTabs + std::to_string(static_cast<int>(slot) - 1));
  Person::Await("the tab", [slot] { return DressData::Instance().currentOpenGroup == slot; });
  const std::string cell = Person::See([locked] {
    for (const Ref<Object>& child : FindByPath(kGrid)->Children()) {
      if (child->active() && !child->Find("check")->active() &&
          child->Find("ad")->active() == locked) {
        return fmt::format("{}/#{}", kGrid, child->sibling_index());
      }
    }
    throw Error("The tab has no such piece");
  });
  person.Click(cell);
  return cell;
}

void DressUpAndSave(const Person& person) {
  using enum BigEquipType;
  person.Click("UiGuideMask/Bt_DressUp");
  for (const BigEquipType slot : {Hair, Face, Shoes}) {
    Person::AwaitShown(ClickPiece(person, slot, /*locked=*/false) + "/check");
  }
  person.TurnWheel();
  Person::Await("the tray to scroll", [] { return FindByPath(kGrid)->anchored_position().y > 50; });

  const std::string dress = ClickPiece(person, Dress, /*locked=*/true);
  Person::Await("the advert to end", [] { return IsShown("HouseAdvert/Status/Done"); });
  person.Click("HouseAdvert/Bt_Close");
  Person::AwaitShown(dress + "/check");
  person.DragUp("DressPanel/panel/ItemScroll", 150);
  Person::Await("the tray to follow the mouse",
                [] { return FindByPath(kGrid)->anchored_position().y > 100; });

  person.Click("DressPanel/rightPanel/saveBtn");
  Person::Await("the main screen", [] { return !IsShown("DressPanel"); });
}

void TakeAPhoto(const Person& person) {
  person.Click("UiMain/ButtonRoot/Bt_DressUp");
  person.Click("DressPanel/rightPanel/photoBtn");
  person.Click("CutPanel/leftPanel/actionScroll/Viewport/Content/action6");
  person.Click("CutPanel/bgScroll/Viewport/Content/#0/bg");
  person.Click("CutPanel/rightPanel/photoBtn");
  person.Click("CutPanel/cutPanel/bg/saveBtn");
  // She closes the window without waiting for the file.
  Person::Await("the preview to close", [] { return !IsShown("CutPanel/cutPanel"); });
}

TEST(RealWindow, AFirstLookSurvivesClosingAndIsPhotographed) {
  const VirtualDisplay display;
  const TempFolder folder;
  // What she wore as she closed the window.
  const std::filesystem::path notes = folder.path() / "notes";
  // The game's state is static, so the first visit has a process of its own.
  const auto first_visit = [&] {
    DataFolder::Open(folder.path());
    Visit([&](const Person& person) {
      DressUpAndSave(person);
      SaveFile worn(notes);
      worn.Set("look",
               Person::See([] { return DressData::Instance().GetSpine().GetSpineDressData(); }));
      if (!worn.Write()) throw Error("The notes were not written");
    });
    std::_Exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
  };
  ASSERT_EXIT(first_visit(), testing::ExitedWithCode(EXIT_SUCCESS), "");
  const Look worn_at_the_close = SaveFile(notes).Get("look", Look());
  ASSERT_FALSE(worn_at_the_close.empty());

  DataFolder::Open(folder.path());
  SaveFile save(Lumo::LocalDataManager::FileOf(Lumo::LocalDataManager::globleDataPath));
  const auto unlocked = save.Get("UnlockDressList", std::vector<int>());
  ASSERT_EQ(unlocked.size(), 1u);
  save.Set("guideindex", 6);  // The guide would insist on the two shows first.
  ASSERT_TRUE(save.Write());

  Visit([&](const Person& person) {
    TakeAPhoto(person);
    const Look worn =
        Person::See([] { return DressData::Instance().GetSpine().GetSpineDressData(); });
    EXPECT_EQ(worn, worn_at_the_close);
    EXPECT_EQ(worn.at(BigEquipType::Dress), unlocked.front());
  });
  const std::filesystem::directory_iterator album(GardenTool::PhotoFolder());
  EXPECT_EQ(Bitmap::DecodePhoto(Files::Read(album->path()).value()).value().size,
            PixelSize(1078, 1618));
}

}  // namespace
}  // namespace glamlet
