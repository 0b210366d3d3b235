/*
 * Builds emitters from JSON settings and checks how many particles live, where they fly and how
 * they are drawn. Settings go through a template whose sprite links are answered by plain white
 * bitmaps, so that colour and shape in a picture come from the emitter alone. Counts are read from
 * the component, positions from the vertices of the draw list, and colours and sizes from a
 * captured screen.
 */
#include "engine/motion/particles.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "engine/ui/views.h"
#include "support/pixels.h"
#include "support/scene_test.h"

namespace glamlet {
namespace {

// Every path leads to a white sprite of its own, twice as wide as it is high.
class WhiteSprites : public AssetLinks {
  std::shared_ptr<Asset> FollowAs(const std::string&, const std::type_info&) override {
    Bitmap bitmap({4, 2}, Bitmap::kRgb);
    std::ranges::fill(bitmap.bytes, 0xff);
    return std::make_shared<Sprite>(Texture::FromBitmap(std::move(bitmap)));
  }
};

class ParticlesTest : public SceneTest {
 protected:
  // The settings follow the sprites inside the emitter's object. The links are local, so the
  // template has to be instantiated before this returns.
  static Ref<Particles> Emitter(const std::string& settings) {
    WhiteSprites links;
    const Json json = Json::parse(
        R"({"name": "fx", "size": 200, "particles": {"sprites": ["a", "b"], )" + settings + "}}");
    return Template(json, links).Instantiate(Scene::Root())->Get<Particles>();
  }

  // A particle is four vertices in a row. The first and the fourth are opposite corners, so their
  // mean is the centre even when the quad is turned.
  static std::vector<Vec2> DrawnCenters(DrawList& list) {
    DrawScene(list);
    std::vector<Vec2> centers;
    for (size_t i = 0; i < list.vertices().size(); i += 4) {
      centers.push_back((list.vertices()[i].position + list.vertices()[i + 3].position) / 2.f);
    }
    return centers;
  }
};

TEST_F(ParticlesTest, EmitsOnSchedule) {
  const struct {
    std::string settings;
    // For example, a rate of 10 emits at 0, 0.1 and so on to 0.7, which makes 8 after 0.75 s. By
    // 2.25 s the oldest have died and 10 remain.
    std::array<int, 3> counts;  // At the start, after 0.75 s and after 2.25 s.
  } cases[] = {
      {R"("burst": 5)", {5, 5, 0}},
      {R"("burst": 5, "delay": 1.5)", {0, 0, 5}},
      {R"("burst": 5, "duration": 0.5, "loop": true)", {5, 10, 10}},
      {R"("rate": 10)", {1, 8, 10}},
      {R"("rate": 10, "duration": 0.5)", {1, 5, 0}},
      {R"("rate": 10, "life": 0.98, "prewarm": true)", {9, 10, 10}},
      {R"("burst": 50, "rate": 100, "life": 9, "limit": 20)", {20, 20, 20}},
  };
  for (const auto& [settings, counts] : cases) {
    const Ref<Particles> emitter = Emitter(settings);
    std::array<int, 3> seen{emitter->count()};
    RunFor(0.75);
    seen[1] = emitter->count();
    RunFor(1.5);
    seen[2] = emitter->count();
    EXPECT_EQ(seen, counts) << settings;

    // Showing the emitter again starts its schedule afresh, with no particles left over from
    // before.
    emitter->SetActive(false);
    emitter->SetActive(true);
    EXPECT_EQ(emitter->count(), counts[0]) << settings;
  }
}

TEST_F(ParticlesTest, FliesWhereItsSettingsSay) {
  // Without drag, the fall is 400 / 2 = 200. With drag 10, a speed of 1000 carries a particle 1000
  // / 10 = 100 in the end. Under gravity the speed settles at 1000 / 10 = 100, and the time taken
  // to reach it costs 10 units, hence 90.
  const std::pair<std::string, Vec2> cases[] = {
      {R"("direction": 0, "speed": 100, "gravity": [0, -400])", {100, -200}},
      {R"("direction": 90, "speed": 1000, "drag": 10)", {0, 100}},
      {R"("gravity": [0, -1000], "drag": 10)", {0, -90}},
  };
  for (const auto& [settings, after_a_second] : cases) {
    const Ref<Particles> emitter = Emitter(R"("burst": 1, "life": 2, )" + settings);
    RunFor(1);
    DrawList list;
    const Vec2 center = DrawnCenters(list).at(0);
    EXPECT_NEAR(center.x, after_a_second.x, 0.1f) << settings;
    EXPECT_NEAR(center.y, after_a_second.y, 0.1f) << settings;
    emitter->object().Destroy();
  }
}

TEST_F(ParticlesTest, ARadialRingGrowsEvenlyAndTakesOneBatchASprite) {
  Emitter(R"("burst": 60, "ring": 50, "radial": true, "speed": 100)");
  RunFor(0.5);
  DrawList list;
  const std::vector<Vec2> centers = DrawnCenters(list);
  EXPECT_EQ(centers.size(), 60u);
  // Starting 50 from the centre, half a second at speed 100 adds another 50.
  for (const Vec2 center : centers) EXPECT_NEAR(std::hypot(center.x, center.y), 100, 0.1f);
  // Particles must be grouped by sprite for this, as a change of sprite between neighbours would
  // start another batch.
  EXPECT_EQ(list.batches().size(), 2u);
}

TEST_F(ParticlesTest, DrawsTintedTurnedGrowingAndFading) {
  Emitter(R"("burst": 1, "colors": "#ff0", "color": "#f0f", "size": 40, "end_size": 120,
      "direction": 90, "speed": 200, "align": true, "fade_out": 0.5)");
  RunFor(0.5);
  // Yellow times magenta is red. Halfway through life the size is 80, and the sprite, twice as
  // wide as high, is turned upwards: 40 wide and 80 high. It has risen 100 from the screen's
  // centre at (540, 960).
  EXPECT_EQ(BoundsOf(CaptureScreen(), "#f00"), (PixelRect{{520, 1020}, {40, 80}}));
  RunFor(0.25);
  DrawList list;
  DrawScene(list);
  // The fade covers the last half of life, so at three quarters the alpha, held in the top byte,
  // is half of 255.
  EXPECT_NEAR(list.vertices().at(0).color >> 24, 128, 1);
}

TEST_F(ParticlesTest, RefusesSettingsThatCannotWork) {
  for (const std::string settings :
       {R"("life": 1)", R"("burst": 1, "loop": true)", R"("burst": 1, "duration": 0)",
        R"("burst": 1, "life": [0, 1])", R"("burst": 1, "speed": [2, 1])",
        R"("burst": 1, "colors": [])", R"("burst": 1, "radial": true)"}) {
    EXPECT_THROW(Emitter(settings), TemplateError) << settings;
  }
}

}  // namespace
}  // namespace glamlet
