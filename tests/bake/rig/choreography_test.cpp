/*
 * Bakes a rig with one animation for a small puppet and samples the result at chosen times. Each
 * test hands its keys to Animate, which replaces skeleton_, and only then reads poses through At
 * or Turn.
 */
#include "bake/rig/choreography.h"

#include <gmock/gmock.h>

#include "../bake_test.h"

namespace glamlet {
namespace {

using testing::FloatNear;
using testing::HasSubstr;

// A star stands for both sides: arm* makes armL and armR. The pose knot names itself, which is
// refused only once a key uses it.
constexpr char kPuppet[] = R"(
crisp: true
bones:
  hips:   {at: [0, -200]}
  arm*:   {at: [20, -300], parent: hips}
  thigh*: {at: [20, -200], parent: hips, foreshortens: true}
  shin*:  {at: [20, -100], parent: thigh*, foreshortens: true}
  foot*:  {at: [20, 0], parent: shin*, planted: true}
  plait:  {at: [0, -400], parent: hips, swing: {length: 200}}
slots: [{name: eye*}, {name: lid*, hidden: true}, {name: wink, hidden: true}]
poses:
  reach: {armR: 90, hips: {move: [10, 0]}, hide: [eyeR]}
  knot: [knot]
layers:
  nod: {length: 1, keys: {0.5: {arm*: 4}}}
  blink: {length: 1, keys: {0.5: {hide: [eye*], show: [lid*]}}}
)";

class ChoreographyTest : public BakeTest {
 protected:
  void Animate(const std::string& animation, const std::string& more = "") {
    // The text in more lands at the top level of the rig, ahead of animations, so it has to end
    // with a line break.
    Write("puppet.yaml", kPuppet + more + "animations: {test: " + animation + "}");
    const Rig rig(content_ / "puppet.yaml");
    skeleton_ = rig.skeleton();
    skeleton_.animations = Choreography(rig).BakeAll();
  }
  Pose At(float time) const {
    Pose pose = skeleton_.RestPose();
    skeleton_.GetAnimation("test").Apply(time, pose);
    return pose;
  }
  size_t Bone(std::string_view name) const { return skeleton_.FindBone(name).value(); }
  float Turn(std::string_view bone, float time) const { return At(time).turn(Bone(bone)); }

  SkeletonData skeleton_;
};

TEST_F(ChoreographyTest, EasesIntoAMirroredPoseAndHoldsIt) {
  Animate("{length: 3, keys: {1: reachL, 2: {armR: 10}}}");
  // The pose is written for the right side, so reachL mirrors it: armL turns to -90 and the hips
  // go to -10. A steady turn would be at -9 by now; -2.5 shows the slow start.
  EXPECT_THAT(Turn("armL", 0.1f), FloatNear(-2.5, 0.2));
  for (const float time : {1.f, 1.3f, 3.f}) EXPECT_THAT(Turn("armL", time), FloatNear(-90, 0.05));
  EXPECT_THAT(Turn("armR", 3), FloatNear(10, 0.05));
  EXPECT_THAT(At(3).move(Bone("hips")).x, FloatNear(-10, 0.05));

  const size_t left_eye = *skeleton_.FindSlot("eyeL");
  // Slots switch at once, halfway to the key at 1, and do not fade.
  EXPECT_EQ(At(0.48f).opacity(left_eye), 1);
  EXPECT_EQ(At(0.52f).opacity(left_eye), 0);
  EXPECT_EQ(At(1).opacity(*skeleton_.FindSlot("eyeR")), 1);
}

TEST_F(ChoreographyTest, FeetStayPlantedWhileTheHipsMove) {
  // The hips drag and tilt both legs and one shin is bent as well, yet each ankle has to end at
  // its resting place with the foot level.
  Animate("{length: 1, keys: {1: {hips: {move: [30, 20], turn: 8}, shinR: 10}}}");
  for (const char* name : {"footL", "footR"}) {
    const Vec2 ankle = skeleton_.bones[Bone(name)].pivot;
    const Affine foot = skeleton_.PlaceBones(At(1))[Bone(name)];
    EXPECT_THAT((foot * ankle).x, FloatNear(ankle.x, 0.5));
    EXPECT_THAT((foot * ankle).y, FloatNear(ankle.y, 0.5));
    EXPECT_THAT(foot.x_axis.y, FloatNear(0, 0.01));
  }
}

TEST_F(ChoreographyTest, AFootStepsToItsNewPlaceInsteadOfSliding) {
  Animate("{length: 1, keys: {0.5: {footR: {move: [40, 0]}, hips: {move: [0, 10]}}}}");
  const auto height = [&](const char* foot, float time) {
    return (skeleton_.PlaceBones(At(time))[Bone(foot)] * skeleton_.bones[Bone(foot)].pivot).y;
  };
  EXPECT_GT(height("footR", 0.25f), 8);
  EXPECT_THAT(height("footL", 0.25f), FloatNear(0, 0.5));
  EXPECT_THAT(height("footR", 1), FloatNear(0, 0.5));
}

TEST_F(ChoreographyTest, HairTrailsAMoveAndThenHangsStraightDown) {
  Animate("{length: 4, keys: {0.5: {hips: {move: [80, 0], turn: -5}}}}");
  // The hips are the plait's parent, so the sum of both turns is its turn in the world. At the end
  // the hips still lean by -5, which the plait has to make up for with 5.
  EXPECT_LT(Turn("plait", 0.2f) + Turn("hips", 0.2f), -3);
  EXPECT_THAT(Turn("plait", 4) + Turn("hips", 4), FloatNear(0, 0.1));
}

TEST_F(ChoreographyTest, ABlinkNeverLeavesAnEyeMissingOrDoubled) {
  Animate("{length: 2, keys: {0.4: [], 1.35: {hide: [eyeL], show: [wink]}}}", "always: [blink]\n");
  const auto opacity = [&](const char* slot, float time) {
    return At(time).opacity(*skeleton_.FindSlot(slot));
  };
  EXPECT_EQ(opacity("lidL", 0.5f), 1);
  // Exactly one of the three shows at each sample. The second blink, around 1.5, comes when the
  // wink has already replaced the eye, so the lid must stay away.
  for (float time = 0.03f; time < 2; time += 0.1f) {
    EXPECT_EQ(opacity("eyeL", time) + opacity("lidL", time) + opacity("wink", time), 1) << time;
  }
}

TEST_F(ChoreographyTest, LoopClosesWithItsLayersAndItsSwing) {
  Animate("{length: 2.4, loop: true, keys: {0: reachL, 1: [rest, reachR]}}", "always: [nod]\n");
  const Pose first = At(0), last = At(2.4f);
  for (size_t c = 0; c < first.size(); ++c) EXPECT_THAT(last[c], FloatNear(first[c], 0.01)) << c;

  // Nods of length 1 do not fit into 2.4, so they are stretched to two of 1.2. The second peaks at
  // 1.2 + 0.6 = 1.8; unstretched it would peak at 1.5.
  Animate("{length: 2.4, keys: {}}", "always: [nod]\n");
  EXPECT_THAT(Turn("armR", 1.8f), FloatNear(4, 0.05));
}

TEST_F(ChoreographyTest, RefusesMistakesInTheKeys) {
  const std::pair<std::string, std::string> cases[] = {
      {"0.5: wave", "no pose 'wave'"},          {"0.5: knot", "names itself"},
      {"0.5: {tail: 3}", "no bone 'tail'"},     {"0.5: {show: [hat]}", "no slot 'hat'"},
      {"0.5: rest, 0.2: rest", "keys rise"},    {"2: rest", "keys rise"},
      {"soon: rest", "'soon' is not a number"},
  };
  for (const auto& [keys, message] : cases) {
    EXPECT_THAT([&] { Animate("{length: 1, keys: {" + keys + "}}"); },
                testing::ThrowsMessage<ContentError>(HasSubstr(message)));
  }
}

}  // namespace
}  // namespace glamlet
