/*
 * Takes panels and items through their life in a started game: loaded at the first Ins(), hidden,
 * destroyed and loaded again. There is one panel per class, and SamplePanel counts its Init calls
 * to make a reload visible. Further tests cover the closing animation, callbacks bound to reused
 * items, the sprite cache and the fit of the canvas to the screen.
 */
#include "foundation/prelude.h"
#include "foundation/ui/net_work_panel.h"
#include "support/game_test.h"

namespace glamlet {
namespace {

class SamplePanel : public Panel<SamplePanel> {
 public:
  // Borrows the network panel's template, but unlike that panel this class is destroyed by Hide.
  static constexpr auto LoadPath = AssetsPath::NetWorkPanel;
  static inline int inits = 0;

  void Init(Object& obj) override {
    Panel::Init(obj);
    ++inits;
  }
};

struct LostPanel : Panel<LostPanel> {
  static constexpr auto LoadPath = "Assets/Nowhere";
};

class PanelTest : public GameTest {
 protected:
  void SetUp() override { StartGame(); }
  static UiManager& Manager() { return *UiManager::_instance; }
};

TEST_F(PanelTest, IsLoadedOnceAndAfreshAfterHideDestroyedIt) {
  EXPECT_FALSE(SamplePanel::Loaded());
  SamplePanel& first = SamplePanel::Ins();
  const Ref<Object> first_root = first.GetTransform();
  EXPECT_EQ(&SamplePanel::Ins(), &first);
  EXPECT_EQ(SamplePanel::inits, 1);

  first.Hide();
  EXPECT_FALSE(first_root);
  EXPECT_FALSE(SamplePanel::Loaded());

  SamplePanel::Ins();
  EXPECT_EQ(SamplePanel::inits, 2);
  first.Hide();  // From a handler of the old one that is still running.
  // The late Hide of the old panel must not unload the new one that has taken its place.
  EXPECT_TRUE(SamplePanel::Loaded());
}

TEST_F(PanelTest, IsLoadedAfreshAfterItsObjectWasDestroyedBehindItsBack) {
  SamplePanel::Ins().object().Destroy();
  EXPECT_TRUE(SamplePanel::Ins().alive());
  EXPECT_EQ(SamplePanel::inits, 2);
}

TEST_F(PanelTest, AKeptOneStaysLoadedAndAMissingOneThrows) {
  const Ref<NetWorkPanel> kept = NetWorkPanel::Ins();
  kept->Hide();
  EXPECT_FALSE(kept->object().active());
  EXPECT_EQ(&NetWorkPanel::Ins(), kept.get());

  EXPECT_THROW(LostPanel::Ins(), Error);
  EXPECT_FALSE(LostPanel::Loaded());
}

TEST_F(PanelTest, ReadingAheadOpensNoPanelAndAMissingTemplateThrows) {
  SamplePanel::ReadAhead();
  EXPECT_FALSE(SamplePanel::Loaded());
  EXPECT_THROW(LostPanel::ReadAhead(), Error);
}

TEST_F(PanelTest, AWindowHidesAfterItsAnimationUnlessShownAgain) {
  RunFor(0.5);  // Past the network's first poll, which would hide the panel too.
  NetWorkPanel& window = NetWorkPanel::Ins();
  window.Show();
  window.CloseWindow();
  // Closing takes between 0.3 and 0.4 s, so the window is still fading here. Showing it now must
  // cancel the pending hide and bring the alpha back to 1.
  RunFor(0.3);
  window.Show();
  RunFor(0.5);
  ASSERT_TRUE(window.object().active());
  EXPECT_EQ(window.Find<CanvasGroup>("bg")->alpha(), 1);

  window.CloseWindow();
  RunFor(0.3);
  // A second close must not restart the animation: the window is gone 0.1 s later, on the schedule
  // of the first.
  window.CloseWindow();
  EXPECT_TRUE(window.object().active());
  RunFor(0.1);
  EXPECT_FALSE(window.object().active());
}

TEST_F(PanelTest, AnItemsCallbacksEndWithItsObjectOrWhenItMovesOn) {
  const Ref<Object> first = Scene::Root().AddChild("first");
  const Ref<Object> second = Scene::Root().AddChild("second");
  UiItemBase item;
  int calls = 0;
  const auto count = [&] { ++calls; };

  item.Init(*first);
  auto for_first = Bind(&item, count);
  // Setting the same object again keeps earlier callbacks valid, so the next call counts; the one
  // after Destroy does not.
  item.Init(*first);
  for_first();
  first->Destroy();
  for_first();
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(item.GetTransform());

  item.Init(*second);
  // The item is in use again, but with another object, so what was bound for the first one stays
  // dead.
  for_first();
  EXPECT_EQ(calls, 1);
  Bind(&item, count)();
  EXPECT_EQ(calls, 2);
}

TEST_F(PanelTest, SpritesAreCachedByNameAloneUntilCleaned) {
  const std::string studio = std::string(AssetsPath::BackImageItem) + "0";
  const SpritePtr photo = Manager().LoadSpriteJpg(studio);
  ASSERT_TRUE(photo);
  // LoadSprite looks for a .png, yet it finds the photo because the cache key has no file ending.
  // After the cleaning it has to go to the missing 0.png, which is a fault.
  EXPECT_EQ(Manager().LoadSprite(studio), photo);

  Manager().CleanSpAndSpine();
  EXPECT_FALSE(Manager().LoadSprite(studio));
  EXPECT_NE(TakeFault().find("bgitem/0.png"), std::string::npos);
}

TEST_F(PanelTest, BuiltInPanelsAndItemsAreNewEachTime) {
  EXPECT_NE(Manager().LoadUi("Scene", true), Manager().LoadUi("Scene", true));
  const Ref<Object> item = Manager().LoadItem(AssetsPath::NetWorkPanel);
  EXPECT_NE(item, Manager().LoadItem(AssetsPath::NetWorkPanel));
  EXPECT_EQ(item->parent()->name(), "Canvas");
}

TEST_F(PanelTest, PhonesKeepTheCanvasWidthAndTabletsItsHeight) {
  // At 540 x 1200, a width of 1080 doubles the height to 2400. At 1200 x 2000, which is wider in
  // proportion than 1080 x 1920, the height stays 1920 and the width becomes 1200 * 1920 / 2000 =
  // 1152.
  const struct {
    PixelSize screen;
    bool is_pad;
    Vec2 canvas;
  } cases[] = {{{1080, 1920}, false, {1080, 1920}},
               {{540, 1200}, false, {1080, 2400}},
               {{1200, 2000}, true, {1152, 1920}}};
  for (const auto& [screen, is_pad, canvas] : cases) {
    Screen::SetSize(screen);
    Manager().PadMode();
    EXPECT_EQ(Manager().IsPad, is_pad) << screen.x;
    EXPECT_NEAR(Manager().object().size().x, canvas.x, 0.01);
    EXPECT_NEAR(Manager().object().size().y, canvas.y, 0.01);
  }
}

}  // namespace
}  // namespace glamlet
