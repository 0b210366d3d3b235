/*
 * Checks the pure rules of the solo show on literal input, with no game running.
 */
#include "modes/solo/solo_rules.h"

#include <gtest/gtest.h>

namespace glamlet {
namespace {

TEST(SoloRules, ScriptsWaitWholeSeconds) {
  // Waits are given in tenths and cut to whole seconds: 25 becomes 2 and 60 becomes 6. Fields
  // marked unread may hold any text.
  const IntroScript intro = IntroScript::Parse("unread_12&25_15&60_unread");
  EXPECT_EQ(intro.first_move, 12);
  EXPECT_EQ(intro.second_move, 15);
  EXPECT_EQ(intro.seconds_to_second_move, 2);
  EXPECT_EQ(intro.seconds_to_dressing, 6);

  const DanceScript dance = DanceScript::Parse("301_dance1_35_313");
  EXPECT_EQ(dance.seconds, 3);
  EXPECT_EQ(dance.closing_move, 313);
}

TEST(SoloRules, MoreFansWriteFaster) {
  // Each limit belongs to the faster pace: 499 fans still wait 2 seconds, 500 wait 1.8.
  const std::pair<int, float> paces[] = {{499, 2},     {500, 1.8f},  {1000, 1.6f},
                                         {5000, 1.4f}, {9999, 1.4f}, {10000, 1.2f}};
  for (const auto& [fans, seconds] : paces) EXPECT_EQ(SecondsPerComment(fans), seconds) << fans;
}

TEST(SoloRules, CommentsBreakByCharactersNotBytes) {
  for (const std::string letter : {"a", "ñ", "美"}) {
    const auto line = [&](int length) {
      std::string text;
      while (length-- > 0) text += letter;
      return text;
    };
    EXPECT_EQ(BreakComment(line(28)), line(28));
    // The first line holds 28 characters and later ones 27, so 60 split into 28, 27 and 5.
    EXPECT_EQ(BreakComment(line(60)), line(28) + "\n" + line(27) + "\n" + line(5));
  }
}

}  // namespace
}  // namespace glamlet
