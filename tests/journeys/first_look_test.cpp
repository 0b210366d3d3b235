/*
 * Plays a new player's first visit and the one after it as a single journey. She is guided to the
 * dressing screen, tries on one item in each of eight slots and saves, and the second visit checks
 * that every item is still worn before taking a photograph. Cell() is the base for both TryOn()
 * and WornIn(): it searches the open tab, so the right tab has to be opened first.
 */
#include <filesystem>
#include <set>

#include <fmt/format.h>

#include "engine/render/bitmap.h"
#include "engine/storage/files.h"
#include "journeys/steps.h"

namespace glamlet {
namespace {

using testing::Contains;
using testing::EndsWith;
using testing::IsEmpty;

constexpr char kSave[] = "DressPanel/rightPanel/saveBtn";
constexpr char kHand[] = "UiGuideMask/handsicon";
constexpr char kSparkle[] = "DressPanel/effectPanel/effect_huanzhuang";
constexpr char kFaceSparkle[] = "DressPanel/effectPanel/faceEffect";
// Trying on an item in these slots sparkles over the whole body, and in the others over the face.
const std::set<int> kFullBodySlots = {1, 4, 5, 6, 7, 12, 13};

class FirstLook : public Steps {
 protected:
  // The path of the first such cell in the open tab, and the item in it.
  std::pair<std::string, int> Cell(const std::function<bool(const std::string&)>& wanted) {
    const std::string grid = "DressPanel/panel/ItemScroll/Viewport/Content";
    for (size_t i = 0, count = Children(grid).size(); i < count; ++i) {
      const std::string cell = grid + "/#" + std::to_string(i);
      if (!Shown(cell) || !wanted(cell)) continue;
      // The item's number is the file name of its picture without folder and extension, so a
      // sprite ending in "/601.png" gives 601.
      return {cell, std::stoi(std::filesystem::path(Sprite(cell + "/spr")).stem())};
    }
    throw std::runtime_error("The open tab has no such cell");
  }

  int TryOn(int slot, bool locked) {
    OpenTab(slot);
    const auto [cell, item] = Cell([&](const std::string& path) {
      // Takes the first cell that is not worn yet and whose advert mark agrees with locked, so
      // that the tap always changes something.
      return !Shown(path + "/check") && Shown(path + "/ad") == locked;
    });
    Tap(cell);
    Until(cell + "/check");
    EXPECT_THAT(Sounds(), Contains("change_dressup"));
    EXPECT_TRUE(Shown(kFullBodySlots.contains(slot) ? kSparkle : kFaceSparkle)) << slot;
    Wait(1);
    return item;
  }

  int WornIn(int slot) {
    OpenTab(slot);
    return Cell([&](const std::string& path) { return Shown(path + "/check"); }).second;
  }
};

TEST_F(FirstLook, IsGuidedSavedAndPhotographedOnTheNextVisit) {
  constexpr int kDress = 6;
  Start();
  TapWhenReady("UiLoading/bt_next");
  TapWhenReady("UiGuideMask/Bt_DressUp");
  TapWhenReady("DressPanel/rightPanel/unsaveBtn");
  Until("UiBubble/GuideBubbleItem");
  EXPECT_FALSE(Shown("DressPanel/leftPanel/backBtn"));

  std::map<int, int> chosen;
  // Only the dress is locked, which is why a single unlock is expected further down.
  for (const int slot : {2, 3, kDress, 1, 7, 8, 9, 10}) {
    // Checked before each item is put on, so the save button must be missing for the first four
    // slots and present from the fifth.
    EXPECT_EQ(Shown(kSave), chosen.size() >= 4);
    EXPECT_FALSE(Shown(kHand));
    chosen[slot] = TryOn(slot, /*locked=*/slot == kDress);
  }
  EXPECT_TRUE(Shown(kHand));

  // The tray follows her finger.
  OpenTab(kDress);
  const std::string tray = "DressPanel/panel/ItemScroll";
  const Json box = Get(tray)["rect"];
  // The rect holds left, top, width and height. The drag starts at the middle of the width and
  // three quarters of the way down, which leaves room to move 300 upwards inside the tray.
  const int x = box[0].get<int>() + box[2].get<int>() / 2;
  const int y = box[1].get<int>() + box[3].get<int>() * 3 / 4;
  const int top_before = Get(tray + "/Viewport/Content")["rect"][1];
  Do(fmt::format("drag {} {} {} {} 0.5", x, y, x, y - 300));
  Wait(1);
  // The content must follow for more than 200 of the 300, which leaves some slack for the start of
  // the drag.
  EXPECT_LT(Get(tray + "/Viewport/Content")["rect"][1], top_before - 200);

  const std::vector<Json> unlocks = Events("item_get");
  ASSERT_EQ(unlocks.size(), 1u);
  EXPECT_EQ(unlocks[0]["item_id"], chosen[kDress]);
  EXPECT_EQ(Tap(kSave), kSave);
  Gone("DressPanel");
  const Json saved = Saved();
  EXPECT_EQ(saved["UnlockDressList"], Json{chosen[kDress]});
  EXPECT_EQ(Events("item_use").size(), chosen.size() + 1) << "and the necklace she began with";

  // The guide would insist on the two shows first.
  Start({.saved = {{"guideindex", 6}}, .screen = "1080x2400", .language = "es"});
  TapWhenReady("UiLoading/bt_next");
  TapWhenReady("UiMain/ButtonRoot/Bt_DressUp");
  Until("DressPanel");
  for (const auto& [slot, item] : chosen) EXPECT_EQ(WornIn(slot), item);
  EXPECT_THAT(Problems(), IsEmpty());

  Tap("DressPanel/rightPanel/photoBtn");
  TapWhenReady("CutPanel/leftPanel/actionScroll/Viewport/Content/action6");
  EXPECT_FALSE(Shown(kHand));
  Tap("CutPanel/bgScroll/Viewport/Content/#1");
  EXPECT_THAT(Sprite("UiCommBg/bg"), EndsWith("bgitem/2.jpg"));
  Tap("CutPanel/rightPanel/photoBtn");
  TapWhenReady("CutPanel/cutPanel/bg/saveBtn");
  Until("ToastTip");
  EXPECT_THAT(Problems(), IsEmpty());

  const std::filesystem::directory_iterator album(data_folder().path() / "Pictures/Glamlet");
  EXPECT_EQ(album->path().extension(), ".jpg");
  const std::string file = Files::Read(album->path()).value();
  // The file has a .jpg name but holds PNG data, whose signature has these three letters after its
  // first byte.
  EXPECT_EQ(file.substr(1, 3), "PNG");
  EXPECT_EQ(Bitmap::DecodePhoto(file).value().size, PixelSize(1078, 1618));
}

}  // namespace
}  // namespace glamlet
