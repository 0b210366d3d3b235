/*
 * Tests that at most seven toasts show at once, and that a toast is used again only when its rise
 * is over.
 */
#include <gmock/gmock.h>

#include "foundation/prelude.h"
#include "support/game_test.h"
#include "wardrobe/dress/dress_tools.h"

namespace glamlet {
namespace {

using testing::ElementsAre;
using ToastTest = GameTest;

TEST_F(ToastTest, SevenShowAtOnceAndAreReusedWhenTheyHaveRisen) {
  StartGame();
  for (int i = 1; i <= 8; ++i) DressTools::Instance().ShowToastTip(ToastType::Text, i);
  // The eighth request finds no free toast and is dropped.
  EXPECT_THAT(Toasts(), ElementsAre("1", "2", "3", "4", "5", "6", "7"));

  RunFor(1.45);
  DressTools::Instance().ShowToastTip(ToastType::Text, "too early");
  // After 1.45 seconds the seven no longer show, but none is free yet; at 1.55 one is.
  EXPECT_THAT(Toasts(), testing::IsEmpty());

  RunFor(0.1);
  const Ref<Object> first = At("ToastTip");
  EXPECT_EQ(first->local_position().y, 300);
  DressTools::Instance().ShowToastTip(ToastType::LangID, "title_play");
  EXPECT_THAT(Toasts(), ElementsAre("Play"));
  EXPECT_EQ(first->local_position().y, 0);
}

}  // namespace
}  // namespace glamlet
