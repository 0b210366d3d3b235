// The rules of the solo show: its scripts, the pace of its audience, and what it pays.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace glamlet {

inline constexpr int kPerformanceSeconds = 24;
// The faces that write the comments: item pictures tx1 to tx21.
inline constexpr int kViewerHeads = 21;

// How many flowers, flames and thumbs the audience has sent: each PrizeKind, less one.
using GiftCounts = std::array<int, 3>;

// A level's Bubble cell. Both waits count from the start of the intro.
struct IntroScript {
  static IntroScript Parse(std::string_view cell);

  int first_move;
  int second_move;
  int seconds_to_second_move;
  int seconds_to_dressing;
};

// A level's Dance cell.
struct DanceScript {
  static DanceScript Parse(std::string_view cell);

  int dance;
  std::string music;
  int seconds;
  int closing_move;
};

std::string CountdownText(int seconds_left);
std::string GiftCountText(int count);

// The more fans she has, the faster they write.
float SecondsPerComment(int fans);
// Breaks a long comment after 28 characters, and then after every 27.
std::string BreakComment(std::string_view comment);

// Before the collect button multiplies them.
int SoloDiamonds(int gifts);

}  // namespace glamlet
