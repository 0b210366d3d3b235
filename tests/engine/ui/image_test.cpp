/*
 * Draws a two-coloured sprite on a tiny screen and compares where its colours land with rectangles
 * worked out by hand. The red corner gives away any stretching, flipping, cutting or slicing. Show
 * anchors the picture at the screen's bottom left, so canvas units divided by ten are pixels of
 * the capture.
 */
#include "engine/ui/image.h"

#include <fmt/format.h>

#include "engine/scene/screen.h"
#include "support/pixels.h"
#include "support/scene_test.h"

namespace glamlet {
namespace {

// Blue, 200 by 200 units, with a red corner of 100 by 50 at its top left.
SpritePtr Flag(Insets borders = {}) {
  Bitmap pixels({20, 20}, Bitmap::kRgb);
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 20; ++x) pixels.pixel(x, y)[x < 10 && y < 5 ? 0 : 2] = 255;
  }
  return std::make_shared<Sprite>(Texture::FromBitmap(pixels), Vec2(200), borders);
}

class ImageTest : public SceneTest {
 protected:
  ImageTest() { Screen::SetSize({108, 192}); }  // Ten canvas units to the pixel.

  // The settings are bare JSON members without braces. With a size of {0, 0} the picture keeps the
  // sprite's own 200 units, as the first case expects.
  static Ref<Image> Show(SpritePtr sprite, Vec2 size, std::string_view settings) {
    const Ref<Object> object = Build(fmt::format(
        R"({{"name": "a", "anchor": "bottom_left", "pivot": 0, "size": [{}, {}], "image": {{{}}}}})",
        size.x, size.y, settings));
    object->Get<Image>()->SetSprite(std::move(sprite));
    return object->Get<Image>();
  }
  // Where two colours meet, a pixel or two are a blend of both.
  static void ExpectAbout(const PixelRect& found, const PixelRect& expected) {
    for (const Axis axis : {kHorizontal, kVertical}) {
      EXPECT_NEAR(found.min[axis], expected.min[axis], 1);
      EXPECT_NEAR(found.size[axis], expected.size[axis], 1);
    }
  }
};

TEST_F(ImageTest, SlicesFillsFitsAndFlips) {
  constexpr Insets kWhole, kSliced{120, 70, 40, 30};
  // Rectangles give the minimum, then the size, with y counted up from the bottom. Cover: a 400 by
  // 300 box takes a 400 by 400 picture and loses 50 units at top and bottom, so the red keeps 5 of
  // its 10 rows. Sliced: a box 80 units wide is narrower than its borders, so the red halves to
  // about 5 by 2 pixels; a fill of 0.1 leaves the same 80 units but cuts the red to 8 by 5.
  const struct {
    Insets borders;
    Vec2 size;
    const char* settings;
    PixelRect red, blue;
  } cases[] = {
      {kWhole, {0, 0}, "", {{0, 15}, {10, 5}}, {{0, 0}, {20, 20}}},
      {kWhole, {400, 400}, "", {{0, 30}, {20, 10}}, {{0, 0}, {40, 40}}},
      {kWhole, {400, 400}, R"("flip": "both")", {{20, 0}, {20, 10}}, {{0, 0}, {40, 40}}},
      {kWhole, {400, 400}, R"("fill": 0.25)", {{0, 30}, {10, 10}}, {{0, 0}, {10, 30}}},
      {kWhole,
       {400, 400},
       R"("fill": 0.75, "fill_from": "right")",
       {{10, 30}, {10, 10}},
       {{10, 0}, {30, 40}}},
      {kWhole,
       {400, 400},
       R"("fill": 0.5, "fill_from": "top")",
       {{0, 30}, {20, 10}},
       {{0, 20}, {40, 20}}},
      {kWhole, {400, 200}, R"("keep_aspect": "fit")", {{10, 15}, {10, 5}}, {{10, 0}, {20, 20}}},
      {kWhole, {400, 300}, R"("keep_aspect": "cover")", {{0, 25}, {20, 5}}, {{0, 0}, {40, 30}}},
      {kSliced, {800, 600}, "", {{0, 55}, {10, 5}}, {{0, 0}, {80, 60}}},
      {kSliced, {800, 600}, R"("flip": "horizontal")", {{70, 55}, {10, 5}}, {{0, 0}, {80, 60}}},
      {kSliced, {80, 600}, "", {{0, 58}, {5, 2}}, {{0, 0}, {8, 60}}},
      {kSliced,
       {800, 600},
       R"("fill": 0.5, "fill_from": "right")",
       {{40, 55}, {10, 5}},
       {{40, 0}, {40, 60}}},
      {kSliced, {800, 600}, R"("fill": 0.1)", {{0, 55}, {8, 5}}, {{0, 0}, {8, 55}}},
  };
  for (const auto& [borders, size, settings, red, blue] : cases) {
    SCOPED_TRACE(fmt::format("{}x{} {}", size.x, size.y, settings));
    const Ref<Image> image = Show(Flag(borders), size, settings);
    const Bitmap shot = CaptureScreen();
    ExpectAbout(BoundsOf(shot, "#f00"), red);
    ExpectAbout(BoundsOf(shot, "#00f"), blue);
    // An image left on the screen would widen the bounds found in the next case.
    image->object().Destroy();
  }
}

TEST_F(ImageTest, ShowsNothingOnceItsSpriteIsTakenAway) {
  Show(nullptr, Screen::kReferenceSize, "");
  EXPECT_THAT(ColorAt(CaptureScreen(), {0, 0}), IsColor("#000"));
}

TEST_F(ImageTest, EachCopyHasAHoleOfItsOwn) {
  const Ref<Image> model = Show(Flag(), {0, 0}, "");
  model->SetMaterial(std::make_shared<Material>(Shader::kHole));
  // Written through the copy and read through the model: a shared material would show 140 in both.
  Scene::Root().AddCopyOf(model->object())->Get<Image>()->material()->hole_radius = 140;
  EXPECT_EQ(model->material()->hole_radius, 0);
}

}  // namespace
}  // namespace glamlet
