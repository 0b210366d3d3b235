/*
 * Plays animations on a two-bone arm built in code and checks where vertices land, how poses
 * blend, when completion is told and what a copy shares. Arm gives the bones, slots and
 * animations, and Sleeve gives a triangle whose points follow those bones. The fixture puts an arm
 * into a graphic, and Drawn collects the vertices that it would draw. The file tests write the
 * same arm to bytes and read it back, whole, cut short and damaged.
 */
#include <gmock/gmock.h>

#include "engine/core/error.h"
#include "engine/skeleton/skeleton_file.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "support/pictures.h"
#include "support/scene_test.h"

namespace glamlet {
namespace {

using testing::FloatNear;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Indices into the bones of Arm, which must keep this order.
constexpr size_t kUpper = 0, kLower = 1;

MATCHER_P2(IsAt, x, y, "") {
  *result_listener << "is at " << arg.x << ", " << arg.y;
  return std::abs(arg.x - x) < 0.01f && std::abs(arg.y - y) < 0.01f;
}

// A triangle with a corner on each bone of the arm and one shared between them.
AttachmentPtr Sleeve(std::vector<std::string> bones = {"lower", "upper"}) {
  // The names are in the opposite order to the arm's bones, so index 1 means "upper" here. A
  // sleeve drawn right thus proves that bones are matched by name and not by index.
  return std::make_shared<Attachment>(Attachment{
      .bone_names = std::move(bones),
      .points = {{{5, 0}, {}, {1}, {1}}, {{20, 0}, {}, {0}, {1}}, {{12, 0}, {}, {0, 1}, {.5, .5}}},
      .triangles = {0, 1, 2}});
}

// An arm along the x axis with its elbow at 10. "bend" turns the elbow by 90 degrees in a second.
SkeletonDataPtr Arm() {
  auto data = std::make_shared<SkeletonData>();
  data->bones = {{"upper"}, {"lower", kUpper, {10, 0}}};
  // "sleeve" starts without an attachment. "flash" has one, but it does not show until an
  // animation raises its opacity.
  data->slots = {{"sleeve"}, {"flash", Sleeve(), true}};
  data->mix_seconds = 0.5f;
  const uint32_t elbow = Pose::Channel(kLower, Pose::kTurn);
  // Asked of the rest pose, so the bones and slots must be filled in before this. The 1 is the
  // index of the "flash" slot.
  const uint32_t flash = data->RestPose().OpacityChannel(1);
  // Keys are pairs of time and value: the elbow goes from 0 to 90 degrees within one second, and
  // "flash" has a single key that sets the opacity to 1.
  data->animations = {{"bend", 1, {{elbow, {{0, 0}, {1, 90}}}}}, {"flash", 1, {{flash, {{0, 1}}}}}};
  return data;
}

class SkeletonTest : public SceneTest {
 protected:
  SkeletonTest() { graphic_->SetData(Arm()); }

  std::vector<Vertex> Drawn(const View& view = {}) {
    DrawList list;
    graphic_->Draw(list, view);
    return list.vertices();
  }
  float elbow() { return graphic_->track().CurrentPose().turn(kLower); }
  Slot& sleeve() { return *graphic_->skeleton().FindSlot("sleeve"); }

  Ref<SkeletonGraphic> graphic_ = Scene::Root().AddChild("arm")->Add<SkeletonGraphic>();
};

TEST_F(SkeletonTest, BorrowedAttachmentBendsWithTheBonesOfTheSameNames) {
  EXPECT_TRUE(Drawn().empty());
  sleeve().SetAttachment(Sleeve());
  sleeve().SetColor({1, 0, 1, 1});
  graphic_->SetColor({0, 1, 1, 1});
  graphic_->Play("bend");
  // Half a second longer than the animation, which then holds its last pose.
  RunFor(1.5);

  const std::vector<Vertex> drawn = Drawn({.to_canvas = {.origin = {100, 0}}, .alpha = 0.5f});
  ASSERT_EQ(drawn.size(), 3u);
  // The first point hangs on the upper bone, which does not turn, so it is just shifted by the
  // origin: 100 + 5.
  EXPECT_THAT(drawn[0].position, IsAt(105, 0));
  // This point lies 10 beyond the elbow, and that stretch now points upwards from (10, 0).
  EXPECT_THAT(drawn[1].position, IsAt(110, 10));
  // Halfway between its two bones: the lower one takes it to (10, 2), the upper one leaves it at
  // (12, 0), and the mean is (11, 1).
  EXPECT_THAT(drawn[2].position, IsAt(111, 1));
  // The colours of slot and graphic are multiplied channel by channel, and the view's alpha scales
  // the result.
  EXPECT_EQ(drawn[0].color, PackColor({0, 0, 1, 0.5f}));
}

TEST_F(SkeletonTest, RefusesUnknownBonesAndAnimationsAndStaysAsItWas) {
  const AttachmentPtr worn = Sleeve();
  sleeve().SetAttachment(worn);
  graphic_->Play("bend");

  EXPECT_THROW(sleeve().SetAttachment(Sleeve({"lower", "tail"})), Error);
  EXPECT_THROW(graphic_->Play("fly"), Error);
  // Compares pointers: a refused attachment must leave the very one that was worn.
  EXPECT_EQ(sleeve().attachment(), worn);
  EXPECT_EQ(graphic_->track().current()->animation->name, "bend");
}

TEST_F(SkeletonTest, BlendsBonesWithoutAJumpButSwitchesSlotsAtOnce) {
  graphic_->Play("bend");
  RunFor(1);
  graphic_->Play("flash");
  // No time has passed since "flash" began, so the elbow still has its old angle, while the slot
  // is already drawn.
  EXPECT_FLOAT_EQ(elbow(), 90);
  EXPECT_EQ(Drawn().size(), 3u);

  RunFor(0.25);
  // "flash" does not move the elbow, so it blends back to rest, and 0.25 of the 0.5 seconds is
  // halfway from 90 to 0.
  EXPECT_THAT(elbow(), FloatNear(45, 0.1));
  // Starting again in mid-blend goes on from the 45 degrees shown now and not from the 90 of the
  // earlier animation.
  graphic_->Play("flash");
  EXPECT_THAT(elbow(), FloatNear(45, 0.1));
  RunFor(0.6);
  EXPECT_EQ(elbow(), 0);

  graphic_->track().Clear();
  EXPECT_TRUE(Drawn().empty());
}

TEST_F(SkeletonTest, CompletesOnceOrEveryLapAndNeverAfterBeingReplaced) {
  int once = 0, laps = 0;
  graphic_->Play("bend").completed.Connect(NoOwner(), [&] {
    ++once;
    graphic_->Play("bend", true).completed.Connect(NoOwner(), [&] { ++laps; });
  });
  // The single run ends after 1 second and its handler starts the loop, which has 3.5 seconds
  // left: three laps and half of a fourth.
  RunFor(4.5);
  EXPECT_EQ(once, 1);
  EXPECT_EQ(laps, 3);
  // Half a lap is 45 degrees. A frame turns the elbow by 90 / 60 = 1.5, so the tolerance allows
  // for one frame.
  EXPECT_THAT(elbow(), FloatNear(45, 2));

  graphic_->Play("bend").completed.Connect(NoOwner(), [&] { ++once; });
  RunFor(3);
  EXPECT_EQ(once, 2);
  // The loop was replaced in mid-lap, so its handler must not be called for that lap or for the
  // new run.
  EXPECT_EQ(laps, 3);
}

TEST_F(SkeletonTest, CompletionHandlerMayDestroyTheGraphic) {
  graphic_->Play("bend", true).completed.Connect(NoOwner(), [&] { graphic_->object().Destroy(); });
  // Runs on past the first lap, so the track must cope with its owner ending inside the callback.
  RunFor(2.5);
  EXPECT_FALSE(graphic_);
}

TEST_F(SkeletonTest, CopyPlaysAndDressesByItself) {
  graphic_->Play("bend");
  const Ref<SkeletonGraphic> copy =
      Scene::Root().AddCopyOf(graphic_->object())->Get<SkeletonGraphic>();
  // Both changes come after the copying, and neither may reach the copy, which plays on to 90
  // degrees and stays undressed.
  graphic_->track().Clear();
  sleeve().SetAttachment(Sleeve());
  RunFor(1);
  EXPECT_FLOAT_EQ(copy->track().CurrentPose().turn(kLower), 90);
  EXPECT_FALSE(copy->skeleton().FindSlot("sleeve")->attachment());
}

TEST(SkeletonDataTest, ForeshorteningMovesAChildWithoutScalingIt) {
  const SkeletonDataPtr arm = Arm();
  Pose pose = arm->RestPose();
  pose[Pose::Channel(kUpper, Pose::kScaleX)] = 0.5f;
  // The placed bones take points in rest position. The elbow moves from 10 to 5, and the stretch
  // of 10 beyond it shrinks to 5, which makes 10.
  EXPECT_THAT(arm->PlaceBones(pose)[kLower] * Vec2(20, 0), IsAt(10, 0));
  arm->bones[kUpper].foreshortens = true;
  // The elbow still moves to 5, but the stretch beyond it keeps its length of 10, which makes 15.
  EXPECT_THAT(arm->PlaceBones(pose)[kLower] * Vec2(20, 0), IsAt(15, 0));
}

std::string Encode(const SkeletonData& data) {
  // The texture goes in two parts: its header is written into the skeleton's bytes, and Decode
  // passes its pixel levels alongside.
  return EncodeSkeleton(data, OneClearPixel().header);
}

SkeletonDataPtr Decode(std::string_view bytes) {
  return DecodeSkeleton(bytes, AsAnnexes(OneClearPixel().levels));
}

TEST(SkeletonFileTest, ReadsBackWhatWasWritten) {
  const std::string bytes = Encode(*Arm());
  const SkeletonDataPtr arm = Decode(bytes);
  // Comparing the bytes of a second encoding covers all that is written, without comparing field
  // by field.
  EXPECT_EQ(Encode(*arm), bytes);
  EXPECT_EQ(arm->slots[1].attachment->texture->size(), PixelSize(1, 1));
  EXPECT_EQ(arm->GetAnimation("bend").timelines[0].ValueAt(0.5f), 45);
  // Cuts at every length short of the whole, so each read in the decoder meets the end of the data
  // at some point.
  for (size_t cut = 0; cut < bytes.size(); ++cut) {
    SCOPED_TRACE(cut);
    EXPECT_ANY_THROW(Decode(bytes.substr(0, cut)));
  }
}

TEST(SkeletonFileTest, RefusesIndicesThatPointOutside) {
  const std::pair<std::string, void (*)(SkeletonData&)> cases[] = {
      {"parent", [](SkeletonData& arm) { arm.bones[kUpper].parent = kLower; }},
      {"weight", [](SkeletonData& arm) { arm.slots[0].attachment = Sleeve({"upper"}); }},
      {"timeline", [](SkeletonData& arm) { arm.animations[0].timelines[0].channel = 99; }},
  };
  for (const auto& [what, damage] : cases) {
    const SkeletonDataPtr arm = Arm();
    damage(*arm);
    EXPECT_THAT([&] { Decode(Encode(*arm)); }, ThrowsMessage<Error>(HasSubstr(what)));
  }
}

}  // namespace
}  // namespace glamlet
