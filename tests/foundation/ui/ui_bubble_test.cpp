/*
 * Tests the speech bubbles of UiBubble: how many can show at once, how long they last, where they
 * stand and which way they point. Bubbles are asked for either directly, with text and position,
 * or through a row of the chat table, which the fixture fills with its own rows. Time is advanced
 * by RunFor, and the results are read from the named objects under UiBubble.
 */
#include "foundation/ui/ui_bubble.h"

#include "foundation/prelude.h"
#include "support/game_test.h"
#include "wardrobe/avatar/spine_peo_ple_item.h"

namespace glamlet {
namespace {

// The ids of the chat rows loaded by the fixture, which the tests pass in place of bare numbers.
enum Line { kPlaced = 1, kBeside = 2, kCutShort = 3, kBrief = 4 };

class UiBubbleTest : public GameTest {
 protected:
  UiBubbleTest() {
    StartGame();
    // In each string the third field is the time in tenths of a second, so 30 lasts 3 seconds and
    // 10 lasts 1. In the kPlaced row -100.5 and 200 are the position and the final 15 is the
    // rotation. kCutShort stops after the time, and playing it throws.
    GlobalExcelData::chatExcelData.Load({{{}, kPlaced, "0_555_30_-100.5_200_1_15"},
                                         {{}, kBeside, "1_555_10_0"},
                                         {{}, kCutShort, "0_555_30"},
                                         {{}, kBrief, "0_555_10_0_0_1_0"}});
  }

  // Adds a holder for a person, so that her feet are at a known place.
  static Ref<Object> Stand(Vec2 feet) {
    const Ref<Object> holder = At("UiCommBg")->AddChild("holder");
    holder->SetLocalPosition(feet);
    return holder;
  }
  static constexpr int kBody = 200000101;
};

TEST_F(UiBubbleTest, AFourthBubbleIsDroppedUntilOneIsFree) {
  const auto say = [](const char* term, float seconds) {
    UiBubble::Ins().PlayBubble(term, {0, 0}, ArrowSide::kLeft, seconds, 0, Speaker::kPlayer);
  };
  // These take all three bubbles, so the next request is dropped and not queued. After 1.05
  // seconds the one with 1 second is free, and the last request gets it: BubbleItem1 changes to
  // "Stay" while BubbleItem0 still says "Leave".
  for (const float seconds : {3, 1, 3}) say("1027", seconds);
  say("1028", 9);
  RunFor(1.05);
  EXPECT_FALSE(IsActive("UiBubble/BubbleItem1"));
  say("1028", 1);
  EXPECT_EQ(At("UiBubble/BubbleItem1/Text_Value")->Get<Text>()->text(), "Stay");
  EXPECT_EQ(At("UiBubble/BubbleItem0/Text_Value")->Get<Text>()->text(), "Leave");
}

TEST_F(UiBubbleTest, EachShowingLastsItsOwnTime) {
  const auto guide = [] { return IsActive("UiBubble/GuideBubbleItem"); };
  UiBubble::Ins().PlayGuideBubble(kPlaced, {0, 0});  // 3 seconds.
  RunFor(2);
  UiBubble::Ins().PlayGuideBubble(kBrief, {0, 0});  // Interrupts it, for 1 second.
  RunFor(0.95);
  EXPECT_TRUE(guide());
  RunFor(0.1);
  EXPECT_FALSE(guide());

  const auto player = [] { return IsActive("UiBubble/BubbleItem0"); };
  UiBubble::Ins().PlayBubble("1027", {0, 0}, ArrowSide::kLeft, 3, 0, Speaker::kPlayer);
  RunFor(2);
  // Hidden at 2 seconds and shown again for 3, the bubble must last until 5. If the first
  // showing's timer survived, it would close the bubble at 3, well before the check at 4.9.
  UiBubble::Ins().Hide();
  UiBubble::Ins().PlayBubble("1028", {0, 0}, ArrowSide::kLeft, 3, 0, Speaker::kPlayer);
  RunFor(2.9);
  EXPECT_TRUE(player());
  RunFor(0.2);
  EXPECT_FALSE(player());
}

TEST_F(UiBubbleTest, AChatRowPlacesTurnsAndTimesItsBubble) {
  const SpinePeoPleItem person(*Stand({0, 0}), kBody, true);
  UiBubble::Ins().PlayBubbleByPoeple(kPlaced, person, Speaker::kRival, 0);
  RunFor(2.9);
  const Ref<Object> bubble = At("UiBubble/BubbleItemAi0");
  EXPECT_NEAR(bubble->local_position().x, -100.5, 0.01);
  EXPECT_NEAR(bubble->local_position().y, 200, 0.01);
  EXPECT_EQ(bubble->placement().rotation, 15);
  EXPECT_TRUE(IsActive("UiBubble/BubbleItemAi0/RightAr"));
  EXPECT_FALSE(IsActive("UiBubble/BubbleItemAi0/Leftar"));
  RunFor(0.2);
  EXPECT_FALSE(bubble->active());
  EXPECT_THROW(UiBubble::Ins().PlayBubbleByPoeple(kCutShort, person, Speaker::kRival, 0), Error);
}

TEST_F(UiBubbleTest, ABubbleRisesFromItsSpeakerAndPointsAtHerHead) {
  // With her feet at -200, the bubble is expected at -140, 60 to the right.
  SpinePeoPleItem person(*Stand({-200, -500}), kBody, true);
  person.SetScale(0.5f);
  UiBubble::Ins().PlayBubbleByPoeple(kBeside, person, Speaker::kPlayer, 1);
  // The same request is repeated after the change of mode, which puts the second bubble 100 lower,
  // at 30 and not 130.
  GameOnlyTime::_instance->ChangeGameTypeId(GameMode::kOrder);
  UiBubble::Ins().PlayBubbleByPoeple(kBeside, person, Speaker::kPlayer, 1);
  RunFor(0.3);
  EXPECT_NEAR(At("UiBubble/BubbleItem0")->local_position().x, -140, 0.01);
  EXPECT_NEAR(At("UiBubble/BubbleItem0")->local_position().y, 130, 0.01);
  EXPECT_NEAR(At("UiBubble/BubbleItem1")->local_position().y, 30, 0.01);
  EXPECT_NEAR(At("UiBubble/BubbleItem1/Leftar")->canvas_position().y, 175, 30);
}

TEST_F(UiBubbleTest, ABubbleAtAnyCornerStaysOnScreenAndHoldsItsText) {
  for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) {
    UiBubble::Ins().Hide();
    UiBubble::Ins().PlayBubble("1026", Screen::Canvas().At(corner), ArrowSide::kLeft, 9, 15,
                               Speaker::kGuide);
    RunFor(0.3);
    const Ref<Object> bubble = At("UiBubble/GuideBubbleItem");
    // The bounds are taken in canvas space, so any turn or scale of the bubble is included. They
    // equal their intersection with the canvas only if no part sticks out.
    const Rect taken = bubble->ToCanvas().Bounds(bubble->rect());
    EXPECT_EQ(taken.Intersection(Screen::Canvas()), taken);
    EXPECT_GT(bubble->size().y, bubble->Find<Text>("Text_Value")->PreferredSize().y);
  }
}

TEST_F(UiBubbleTest, TheFlashEndsInItsCallback) {
  bool done = false;
  UiBubble::Ins().PlayCutAni([&] { done = true; });
  RunFor(0.1);
  // The flash is still nearly opaque at 0.1 seconds, and by 0.25 it has called back and is hidden.
  EXPECT_GT(At("UiBubble/CutAni")->Get<Image>()->color().a, 0.8f);
  RunFor(0.15);
  EXPECT_TRUE(done);
  EXPECT_FALSE(IsActive("UiBubble/CutAni"));
}

}  // namespace
}  // namespace glamlet
