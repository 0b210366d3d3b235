/*
 * Takes the camera through its paces, from the size of a picture to the file on disk. Two tests
 * only do arithmetic on screen sizes; the others play the game: open a camera from the dressing
 * room, tap the shutter, then save, go back or close. Photos are written in the background, so
 * FinishWriting has to come before a look at the album or at the toasts of a save.
 */
#include "engine/core/threads.h"
#include "engine/core/wall_clock.h"
#include "engine/locale/localisation.h"
#include "engine/scene/screen.h"
#include "engine/storage/files.h"
#include "foundation/app/game_main_manager.h"
#include "foundation/ui/ui_comm_bg.h"
#include "support/pixels.h"
#include "wardrobe/screens/photo/cut_panel.h"
#include "wardrobe/screens/room_test.h"

namespace glamlet {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

TEST(PhotoArea, FollowsTheScreensShape) {
  EXPECT_EQ(GardenTool::PhotoArea({1080, 1920}, false), (PixelRect{{0, 200}, {1078, 1618}}));
  EXPECT_EQ(GardenTool::PhotoArea({1080, 2400}, false), (PixelRect{{0, 590}, {1078, 1618}}));
  EXPECT_EQ(GardenTool::PhotoArea({1440, 2560}, false), (PixelRect{{0, 304}, {1438, 2256}}));
  EXPECT_EQ(GardenTool::PhotoArea({1536, 2048}, true), (PixelRect{{0, 300}, {1534, 1646}}));
}

TEST(PhotoArea, LiesWithinEveryScreen) {
  for (int width = 100; width < 2400; width += 37) {
    for (int height = 100; height < 4200; height += 41) {
      // The flag is true for squat screens, in line with the cases above: 1.77 * 1080 is 1911.6,
      // so 1080x1920 gets false, while 1.77 * 1536 is about 2719, so 1536x2048 gets true.
      const auto [min, size] = GardenTool::PhotoArea({width, height}, height < 1.77 * width);
      ASSERT_TRUE(min.x >= 0 && min.y >= 0 && size.x > 0 && size.y > 0 && min.x + size.x <= width &&
                  min.y + size.y <= height)
          << width << "x" << height;
    }
  }
}

class Photos : public RoomTest {
 protected:
  static void OpenCamera() {
    Arrive();
    Enter(DressPanelType::Normal);
    Tap("DressPanel/rightPanel/photoBtn");
    Play(1.2);
  }
  // Leaves Arrive to the caller, since a test may enter the contest twice in one game. WearTheme
  // has to follow Enter because it clicks cells of the open dressing room.
  static void OpenContestCamera() {
    Enter(DressPanelType::Ootd);
    WearTheme(&DressData::isOOtdDress);
    Tap("DressPanel/rightPanel/ootdBtn");
    Play(1.2);
  }
  static void Shoot(std::string_view shutter = "CutPanel/rightPanel/photoBtn") {
    Tap(shutter);
    Play(1.5);
  }
  static Bitmap Previewed() {
    return At("CutPanel/cutPanel/bg/Mask/mask/spr")->Get<Image>()->sprite()->texture->Pixels();
  }
  static void FinishWriting() {
    Background::WaitForAll();
    Play(0.3);
  }
  static Texts Album() {
    Texts names;
    // With an error code to fill, a missing folder gives no entries instead of an exception and so
    // counts as an empty album.
    std::error_code no_folder;
    for (const auto& file :
         std::filesystem::directory_iterator(GardenTool::PhotoFolder(), no_folder)) {
      names.push_back(file.path().filename());
    }
    return names;
  }
};

class PhotosOnScreen : public Photos, public testing::WithParamInterface<const char*> {};

TEST_P(PhotosOnScreen, ShowAllOfHerAndNothingThatLiesOverHer) {
  Screen::SetSize(*Screen::ParseSize(GetParam()));
  OpenCamera();
  // Against black, whatever is bright in the photo must be her. The green layers built next would
  // cover her if they were photographed.
  UiCommBg::Ins().Find<Image>("bg")->SetColor(kBlack);
  for (const char* layer : {"Canvas", "UpCanvas"}) {
    Build(R"({"name": "toast", "anchor": "fill", "image": {"color": "#0f0"}})",
          *Scene::Root().Find(layer));
  }
  Shoot();

  const Bitmap photo = Previewed();
  // If no row is bright, top stays at the photo's height and bottom at 0, and the check on bottom
  // - top fails.
  int top = photo.size.y, bottom = 0;
  for (int y = 0; y < photo.size.y; ++y) {
    const uint8_t* row = photo.pixel(0, y);
    if (*std::max_element(row, row + photo.row_bytes()) < 100) continue;
    top = std::min(top, y);
    bottom = y;
  }
  EXPECT_EQ(photo.pixel(0, 0)[1], 0) << "the green layers are in the photo";
  EXPECT_GT(top, photo.size.y / 25);
  EXPECT_LT(bottom, photo.size.y - photo.size.y / 25);
  EXPECT_GT(bottom - top, photo.size.y / 2);
  // Shows that the green layers really were on screen; otherwise their absence from the photo
  // would prove nothing.
  EXPECT_THAT(ColorAt(CaptureScreen(), {0, 0}), IsColor("#0f0"));
}

TEST_P(PhotosOnScreen, AreFollowedByARoomWithHerFeetAboveTheTray) {
  Screen::SetSize(*Screen::ParseSize(GetParam()));
  OpenCamera();
  Tap("CutPanel/leftPanel/closeBtn");
  Play(1.5);
  const Ref<Object> tray = At("DressPanel/panel");
  EXPECT_GT(Data().GetSpine().GetTransform()->canvas_position().y,
            tray->ToCanvas().Bounds(tray->rect()).max.y);
}

INSTANTIATE_TEST_SUITE_P(, PhotosOnScreen, testing::Values("1080x1920", "1080x2400", "1536x2048"));

TEST_F(Photos, OneOfTheSameSecondIsKeptBesideTheOtherEvenIfTheScreenCloses) {
  // File names are made from the local time, so the zone is fixed. Their hours run to twelve:
  // 14:05:09 becomes 020509.
  setenv("TZ", "UTC", 1);
  tzset();
  OpenCamera();
  Bitmap last;
  for (int shots = 0; shots < 2; ++shots) {
    Shoot();
    last = Previewed();
    WallClock::Set({2026, 3, 7, 14, 5, 9});
    Tap("CutPanel/cutPanel/bg/saveBtn");
    // The first photo is finished before the second is taken, so the second finds its name in use
    // and gets _2. The second is waited for only after the screen has been hidden.
    if (shots == 0) FinishWriting();
  }
  CutPanel::Ins().Hide();
  FinishWriting();
  EXPECT_THAT(Album(), UnorderedElementsAre("20260307020509.jpg", "20260307020509_2.jpg"));
  EXPECT_THAT(Toasts(), testing::Contains(Localisation::Text(1401)));
  const SpritePtr read =
      GardenTool::GetSpriteForPath(GardenTool::PhotoFolder() / "20260307020509_2.jpg");
  EXPECT_TRUE(read->texture->Pixels().bytes == last.bytes);
}

TEST_F(Photos, OneThatCannotBeWrittenIsNotCalledSaved) {
  OpenCamera();
  // A plain file where the folder belongs makes the write fail.
  Files::WriteAtomically(GardenTool::PhotoFolder(), "a file in the folder's place");
  Shoot();
  Tap("CutPanel/cutPanel/bg/saveBtn");
  FinishWriting();
  EXPECT_THAT(Toasts(), ElementsAre(Localisation::Text("photo_not_saved")));
  EXPECT_EQ(GardenTool::GetSpriteForPath(GardenTool::PhotoFolder()), nullptr);
}

TEST_F(Photos, TheHomeButtonLeavesOnlyUntilAPreviewHasBeenClosed) {
  OpenCamera();
  Shoot();
  Tap("CutPanel/cutPanel/bg/backBtn");
  Play(1.5);
  EXPECT_FALSE(IsActive("CutPanel"));

  Tap("DressPanel/rightPanel/photoBtn");
  Play(1.2);
  Shoot();
  // Closes just the preview and keeps the camera open. From then on backBtn does the same, whereas
  // in the first half it left the camera altogether.
  Tap("CutPanel/cutPanel/closeBtn");
  Shoot();
  Tap("CutPanel/cutPanel/bg/backBtn");
  Play(1.5);
  EXPECT_TRUE(IsActive("CutPanel"));
  EXPECT_FALSE(IsActive("CutPanel/cutPanel"));
}

TEST_F(Photos, AnAdvertPaysItsBackgroundEvenAfterTheScreenHasClosed) {
  OpenCamera();
  const auto& rows = GlobalExcelData::backImgExcelData->items;
  const auto locked = std::ranges::find(rows, 1, &BackImgExcelItem::UnlockType);
  const Ref<Object> cell = At("CutPanel/bgScroll/Viewport/Content")->child(locked - rows.begin());
  const SpritePtr shown = UiCommBg::Ins().Find<Image>("bg")->sprite();
  cell->Find<Button>("bg")->Click();
  // The advert is still to end when the screen closes. Its reward must unlock the background but
  // no longer put it up.
  CutPanel::Ins().Hide();
  Play(3);
  EXPECT_TRUE(GameMainManager::Instance().IsBgUnlock(locked->id));
  EXPECT_EQ(UiCommBg::Ins().Find<Image>("bg")->sprite(), shown);
}

TEST_F(Photos, TheContestKeepsOnePhotoADayAndGivesHerLookBack) {
  Arrive();
  const Look own = Worn();
  EXPECT_EQ(GardenTool::GetDayDressSprite(), "");
  // The second entry on the same day must replace the first photo, not add one. Enter also
  // remembers her look anew each time, so contest clothes left on after the first round would show
  // in the comparison with own.
  for (int entries = 0; entries < 2; ++entries) {
    OpenContestCamera();
    Shoot("OOTDCutPanel/photoBtn");
    Tap("OOTDCutPanel/cutPanel/bg/saveBtn");
    EXPECT_TRUE(UiManager::_instance->blocks_input());
    FinishWriting();
    Play(2 + kTransitionSeconds);
  }
  EXPECT_THAT(Album(), ElementsAre("2026_3_7.jpg"));
  EXPECT_NE(GardenTool::GetSpriteForPath(GardenTool::GetDayDressSprite()), nullptr);
  EXPECT_FALSE(IsActive("DressPanel") || IsActive("OOTDCutPanel"));
  EXPECT_FALSE(UiManager::_instance->blocks_input());
  EXPECT_EQ(Data().MainBodyDataDic, own);

  WallClock::Set({2026, 3, 8});
  EXPECT_EQ(GardenTool::GetDayDressSprite(), "");
}

TEST_F(Photos, ClosingTheContestsPreviewEntersWithoutAPhoto) {
  Arrive();
  PlayerData::GetDayDailyCoin = true;  // She voted the day before.
  // A date as one number, 6 March 2026. Entering on the 7th has to replace it and clear the vote.
  PlayerData::GetMonthDat = 20260306;
  OpenContestCamera();
  const int score = PlayerData::GetDayDressSource1;
  ASSERT_GT(score, 0);
  Shoot("OOTDCutPanel/photoBtn");
  // In the contest backBtn returns to the camera, and it is closeBtn that enters her.
  Tap("OOTDCutPanel/cutPanel/bg/backBtn");
  EXPECT_FALSE(PlayerData::GetDayDress);

  Shoot("OOTDCutPanel/photoBtn");
  // Drops the names gathered so far, so that the last check sees only what closing causes.
  TakeNames();
  Tap("OOTDCutPanel/cutPanel/closeBtn");
  FinishWriting();
  EXPECT_TRUE(PlayerData::GetDayDress);
  EXPECT_EQ(PlayerData::GetMonthDat, 20260307);
  EXPECT_EQ(PlayerData::GetDayDressSource1, score);
  EXPECT_FALSE(PlayerData::GetDayDailyCoin);
  EXPECT_THAT(Album(), IsEmpty());
  EXPECT_THAT(TakeNames("game_"), IsEmpty());
}

}  // namespace
}  // namespace glamlet
