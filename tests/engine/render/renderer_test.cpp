/*
 * Draws small scenes and compares the captured pixels with values worked out by hand. The fixture
 * makes the screen 108 by 192 pixels, a tenth of the canvas, with pixel rectangles counted from
 * the lower left and sampled points given in canvas units from the centre. The first tests cover
 * placement, clips, blending and materials. The later ones follow a texture's life on the GPU:
 * which size is uploaded, when an edit shows, and when a freeing pass, age or the end of a hold
 * lets it go.
 */
#include "engine/render/renderer.h"

#include <cstring>
#include <optional>
#include <vector>

#include "engine/core/error.h"
#include "engine/render/freeing_pass.h"
#include "engine/render/offscreen_target.h"
#include "engine/scene/screen.h"
#include "engine/ui/image.h"
#include "support/pictures.h"
#include "support/pixels.h"
#include "support/scene_test.h"

namespace glamlet {
namespace {

// A 16-pixel square, its upper half in one colour and its lower in another.
PackedPicture TwoTone(const char* upper, const char* lower) {
  constexpr int kSide = 16;
  Bitmap pixels({kSide, kSide}, Bitmap::kRgba);
  for (int i = 0; i < kSide * kSide; ++i) {
    const uint32_t color = PackColor(Color::Parse(i < kSide * kSide / 2 ? upper : lower).value());
    // Copying the bytes avoids writing a 32-bit value through a byte pointer.
    std::memcpy(pixels.pixel(i % kSide, i / kSide), &color, sizeof color);
  }
  return PackedPicture(pixels);
}

TexturePtr Plain(const char* color) { return AsTexture(TwoTone(color, color)); }

bool IsOnGpu(const TexturePtr& texture) { return Renderer::Get().textures().Holds(*texture); }

class RendererTest : public SceneTest {
 protected:
  RendererTest() { Screen::SetSize({108, 192}); }  // Ten canvas units to the pixel.

  // The picture is 200 units a side, thus 20 pixels at scale 1, whatever the size of its texture.
  static Ref<Image> Show(const TexturePtr& texture, Vec2 position = {0, 0}) {
    const Ref<Object> object = Build(R"({"name": "picture", "size": [200, 200], "image": {}})");
    object->SetAnchoredPosition(position);
    object->Get<Image>()->SetSprite(std::make_shared<Sprite>(texture));
    return object->Get<Image>();
  }
};

TEST_F(RendererTest, PlacesObjectsByAnchorsPivotsAndTheScaler) {
  // The first box is 20 by 10 pixels around the centre (54, 96), so it starts at (44, 91). Margins
  // run left, top, right, bottom: 108 - 1 - 3 = 104 wide and 192 - 2 - 4 = 186 high. On the wide
  // screen a match of 0 scales by width, 216 / 1080 = 0.2, and a match of 1 by height, 192 / 1920
  // = 0.1.
  const struct {
    const char* placement;
    PixelRect pixels;
    PixelSize screen{108, 192};
    float match = 0;
  } cases[] = {
      {R"("size": [200, 100])", {{44, 91}, {20, 10}}},
      {R"("size": [200, 100], "anchor": "top_right", "at": [-200, -100])", {{78, 177}, {20, 10}}},
      {R"("size": [200, 100], "anchor": "bottom_left", "pivot": [0, 0])", {{0, 0}, {20, 10}}},
      {R"("size": [200, 100], "pivot": [0, 0], "rotation": 90)", {{44, 96}, {10, 20}}},
      {R"("size": [200, 100], "pivot": [1, 1], "scale": [2, 2])", {{14, 76}, {40, 20}}},
      {R"("anchor": "fill", "margin": [10, 20, 30, 40])", {{1, 4}, {104, 186}}},
      {R"("size": [0, 100], "anchor": "top_edge")", {{0, 230}, {108, 10}}, {108, 240}},
      {R"("size": [200, 100])", {{88, 86}, {40, 20}}, {216, 192}, 0},
      {R"("size": [200, 100])", {{98, 91}, {20, 10}}, {216, 192}, 1},
  };
  for (const auto& [placement, pixels, screen, match] : cases) {
    Screen::SetSize(screen);
    Screen::SetMatch(match);
    const Ref<Object> box = Build(fmt::format(R"({{"name": "a", "image": {{}}, {}}})", placement));
    EXPECT_EQ(BoundsOf(CaptureScreen(), "#fff"), pixels) << placement;
    // A box left behind would be white too and would widen the bounds of the next case.
    box->Destroy();
  }
}

TEST_F(RendererTest, ClipsNestAndEndWithTheirObject) {
  Build(R"({"name": "outer", "size": [400, 400], "clip": {}, "children": [
    {"name": "inner", "size": [400, 400], "at": [300, 100], "clip": {}, "children": [
      {"name": "red", "size": [3000, 3000], "image": {"color": "#f00"}}]}]})");
  Build(R"({"name": "after", "size": [100, 100], "at": [0, -600], "image": {"color": "#0f0"}})");

  const Bitmap shot = CaptureScreen();
  // The outer clip spans x 34 to 74 and y 76 to 116, the inner one x 64 to 104 and y 86 to 126.
  // Red may fill only what they share.
  EXPECT_EQ(BoundsOf(shot, "#f00"), (PixelRect{{64, 86}, {10, 30}}));
  // This box lies below the outer clip and would vanish if the clip were still in force.
  EXPECT_EQ(BoundsOf(shot, "#0f0"), (PixelRect{{49, 31}, {10, 10}}));
}

TEST_F(RendererTest, AViewportMovesAndScalesThePictureWithItsClips) {
  Build(R"({"name": "window", "size": [400, 400], "clip": {}, "children": [
    {"name": "white", "size": [3000, 3000], "image": {}}]})");
  Renderer& renderer = Renderer::Get();
  const OffscreenTarget target({200, 100});
  // The viewport is half the screen's size, so the 40-pixel window becomes 20 pixels around (70 +
  // 27, 2 + 48) = (97, 50). The child is far larger than the window, so its visible size shows
  // that the clip was scaled as well.
  renderer.Draw({{70, 2}, {54, 96}});
  EXPECT_EQ(BoundsOf(target.Read({.size = {200, 100}}), "#fff"), (PixelRect{{87, 40}, {20, 20}}));
}

TEST_F(RendererTest, TintsFadesAndAddsLight) {
  Build(R"({"name": "ground", "anchor": "fill", "image": {"color": "#000080"}})");
  Show(AsTexture(TwoTone("#fff", "#ffffff80")))->SetColor({1, 0.5f, 0});
  Build(R"({"name": "faded", "at": [0, 400], "group": {"alpha": 0.5}, "children": [
    {"name": "red", "size": [100, 100], "image": {"color": "#ff000080"}}]})");
  Build(R"({"name": "light", "at": [0, -400], "size": [100, 100],
            "image": {"color": "#00ff0080", "additive": true}})");
  Show(Plain("#f00"), {300, 0})->SetAlpha(0.5f);

  const Bitmap shot = CaptureScreen();
  // Half red over the ground's blue of 0x80 gives 0x80 red and leaves 0x40 blue.
  EXPECT_THAT(ColorAt(shot, {300, 0}), IsColor("#800040"));
  EXPECT_THAT(ColorAt(shot, {0, 50}), IsColor("#ff8000"));
  // The lower half of the texture is half transparent, so the tint and the ground each count half.
  EXPECT_THAT(ColorAt(shot, {0, -50}), IsColor("#804040"));
  // The group's alpha multiplies the image's: 0.5 * 0.5 = 0.25 red over 0.75 of the ground.
  EXPECT_THAT(ColorAt(shot, {0, 400}), IsColor("#400060"));
  // Additive light leaves the ground's blue undimmed.
  EXPECT_THAT(ColorAt(shot, {0, -400}), IsColor("#008080"));
}

TEST_F(RendererTest, MaterialsGreyAPictureAndCutAHole) {
  Show(Plain("#f00"))->SetMaterial(std::make_shared<Material>(Shader::kGrey));
  Show(Plain("#f00"), {0, 400});
  const auto hole = std::make_shared<Material>(Shader::kHole);
  hole->hole_center = {0, 200};
  hole->hole_radius = 250;
  Build(R"({"name": "mask", "anchor": "fill", "image": {"color": "#00f"}})")
      ->Get<Image>()
      ->SetMaterial(hole);

  const Bitmap shot = CaptureScreen();
  // Red weighs 0.299 in the grey, and 0.299 * 255 is 76, or 0x4c.
  EXPECT_THAT(ColorAt(shot, {0, 50}), IsColor("#4c4c4c"));
  // This point and the one before are 150 from the hole's centre, inside the radius of 250. The
  // next two are about 280 away and stay covered; the last would be uncovered if the hole were
  // square.
  EXPECT_THAT(ColorAt(shot, {0, 350}), IsColor("#f00"));
  EXPECT_THAT(ColorAt(shot, {0, 480}), IsColor("#00f"));
  EXPECT_THAT(ColorAt(shot, {200, 400}), IsColor("#00f"));
}

TEST_F(RendererTest, CoverageTakesTheTintAndShowsLaterEdits) {
  const TexturePtr page = Texture::FromBitmap(Bitmap({3, 3}, Bitmap::kCoverage));
  Build(R"({"name": "ground", "anchor": "fill", "image": {"color": "#00f"}})");
  Show(page)->SetColor({1, 1, 0});
  EXPECT_THAT(ColorAt(CaptureScreen(), {0, 0}), IsColor("#00f"));

  // The texture has been drawn already, so the edit must reach the copy on the GPU.
  std::ranges::fill(page->Edit().bytes, 0x80);
  EXPECT_THAT(ColorAt(CaptureScreen(), {0, 0}), IsColor("#80807f"));
}

TEST_F(RendererTest, AShrunkPictureIsAveragedInsteadOfSampled) {
  Bitmap stripes({256, 256}, Bitmap::kRgb);
  for (int y = 0; y < stripes.size.y; y += 4) {
    std::fill_n(stripes.pixel(0, y), stripes.row_bytes(), 0xff);
  }
  Show(Texture::FromBitmap(stripes));
  // One row in four is white. A screen pixel covers about 13 rows, so their mean is near 0.25,
  // while reading single rows would give something close to black or white.
  EXPECT_NEAR(ColorAt(CaptureScreen(), {0, 30}).g, 0.25f, 0.04f);
}

TEST_F(RendererTest, OnlyTheLevelThatSuitsAPicturesSizeIsReadAndOnlyWhileItIsDrawn) {
  const PackedPicture packed = TwoTone("#f00", "#00f");
  std::vector<size_t> read;
  Annexes levels;
  for (size_t level = 0; level < packed.levels.size(); ++level) {
    // The new entry's value serves as the index, so the read is recorded and carried out in one
    // go. The level is captured by value because the loop changes it.
    levels.push_back([&, level] { return packed.levels[read.emplace_back(level)]; });
  }
  const TexturePtr texture = Texture::FromPacked(packed.header, levels);
  const Ref<Image> image = Show(texture);
  for (const float pixels : {8.f, 9.f, 4.f, 10.f, 8.f}) {
    image->object().SetScale(Vec2(pixels / 20));
    EXPECT_THAT(ColorAt(CaptureScreen(), {0, -15}), IsColor("#00f")) << pixels;
  }
  // The levels are 16, 8 and 4 pixels a side. At 8 pixels level 1 is read and still serves at 9; 4
  // needs level 2 and 10 needs level 0. The final 8 finds level 1 still there.
  EXPECT_THAT(read, testing::ElementsAre(1, 2, 0));

  image->SetActive(false);
  // This runs one frame more than an undrawn texture is kept.
  for (int frame = 0; frame <= GpuTextures::kKeptFrames; ++frame) Step();
  CaptureScreen();
  EXPECT_FALSE(IsOnGpu(texture));
}

TEST_F(RendererTest, CapturesAPartOfTheScreenAndRefusesOneBeyondIt) {
  Build(R"({"name": "box", "size": [200, 100], "image": {}})");
  const Bitmap part = CaptureScreen({{50, 80}, {31, 15}});
  EXPECT_EQ(part.size, PixelSize(31, 15));
  EXPECT_EQ(part.format, Bitmap::kRgb);
  // The box covers x 44 to 64 and y 91 to 101 on the screen. The part begins at (50, 80) and ends
  // at (81, 95), which leaves 14 by 4 pixels of it.
  EXPECT_EQ(BoundsOf(part, "#fff"), (PixelRect{{0, 11}, {14, 4}}));

  // Taller than the band of rows that is read at a time, and not a whole number of bands.
  Build(R"({"name": "high", "size": [200, 100], "at": [0, 500], "image": {"color": "#f00"}})");
  EXPECT_EQ(BoundsOf(CaptureScreen({{0, 10}, {108, 170}}), "#f00"),
            (PixelRect{{44, 131}, {20, 10}}));

  // 100 + 93 is one row beyond the screen's 192.
  EXPECT_THROW(CaptureScreen({{0, 100}, {108, 93}}), Error);
  EXPECT_THROW(CaptureScreen({{-1, 0}, {10, 10}}), Error);
  EXPECT_THROW(CaptureScreen({{0, 0}, {10, -302}}), Error);
}

TEST_F(RendererTest, ADamagedPictureIsOneFaultAndSparesTheOthers) {
  PackedPicture packed = TwoTone("#f00", "#00f");
  // One missing byte makes the largest level too short for its size.
  packed.levels[0].pop_back();
  const TexturePtr damaged = AsTexture(packed);
  damaged->SetPath("hat.png");
  Show(Plain("#0f0"));
  Show(damaged);

  CaptureScreen();
  // The damaged picture lies over the green one, so green here means that it drew nothing. It has
  // now been met in two captures but must be reported once.
  EXPECT_THAT(ColorAt(CaptureScreen(), {0, 50}), IsColor("#0f0"));
  EXPECT_THAT(TakeFault(), testing::HasSubstr("hat.png"));
}

TEST_F(RendererTest, TheFreeingPassReleasesWhatNoLiveObjectShows) {
  const TexturePtr shown = Plain("#f00"), hidden = Plain("#0f0"), unused = Plain("#00f");
  Show(shown);
  const Ref<Image> hiding = Show(hidden), leaving = Show(unused);
  Step();
  // Stepping frames does not open a renderer; the capture below does.
  EXPECT_EQ(Renderer::IfOpen(), nullptr);
  CaptureScreen();
  hiding->SetActive(false);
  leaving->object().Destroy();
  // Destroying the object does not release its texture at once; that is left to the pass.
  EXPECT_TRUE(IsOnGpu(unused));

  const FreeingPass pass = FreeingPass::Start();
  EXPECT_FALSE(pass.done());
  Step();
  EXPECT_TRUE(pass.done());
  EXPECT_TRUE(IsOnGpu(shown));
  // An inactive object is still alive and may be shown again, so its texture stays.
  EXPECT_TRUE(IsOnGpu(hidden));
  EXPECT_FALSE(IsOnGpu(unused));

  // A released texture can still be used: drawing it uploads it again.
  Show(unused);
  EXPECT_THAT(ColorAt(CaptureScreen(), {0, 0}), IsColor("#00f"));
}

TEST_F(RendererTest, AKeptPictureStaysOnTheGpuUndrawnUntilItsLastHoldEnds) {
  const TexturePtr kept = Plain("#f00"), unkept = Plain("#00f");
  const Ref<Image> showing = Show(kept), other = Show(unkept);
  CaptureScreen();
  // Two sprites of one texture, which a hold counts once.
  const std::vector<SpritePtr> sprites{std::make_shared<Sprite>(kept),
                                       std::make_shared<Sprite>(kept)};
  auto hold = std::make_optional<KeptOnGpu>(sprites);
  auto second_hold = std::make_optional<KeptOnGpu>(sprites);
  showing->object().Destroy();
  other->object().Destroy();
  // The pass is started and then kept until the frame in which it finishes.
  const auto free_unused = [this] {
    const FreeingPass pass = FreeingPass::Start();
    Step();
  };

  free_unused();
  // With both objects gone, the textures now face the freeing pass and ageing alike, and the hold
  // must withstand both.
  for (int frame = 0; frame <= GpuTextures::kKeptFrames; ++frame) Step();
  CaptureScreen();
  EXPECT_TRUE(IsOnGpu(kept));
  EXPECT_FALSE(IsOnGpu(unkept));

  // One hold is enough to keep the texture, even though both name the same sprites.
  second_hold.reset();
  free_unused();
  EXPECT_TRUE(IsOnGpu(kept));
  hold.reset();
  free_unused();
  EXPECT_FALSE(IsOnGpu(kept));
}

}  // namespace
}  // namespace glamlet
