/*
 * Parses the level cells that script the solo show and works out its texts, comment pace and pay.
 * The functions keep no state: each result depends on the arguments and the constants here alone.
 */
#include "modes/solo/solo_rules.h"

#include <fmt/format.h>

#include "engine/core/utf8.h"
#include "foundation/tables/cells.h"

namespace glamlet {
namespace {

struct Pace {
  int below_fans;
  float seconds;
};

// The limits must rise, because the first one above the fan count wins. With 500 fans the first
// entry fails and the second gives 1.8 seconds; from 10000 on, kFastestPace applies.
constexpr Pace kPaces[] = {{500, 2}, {1000, 1.8f}, {5000, 1.6f}, {10000, 1.4f}};
constexpr float kFastestPace = 1.2f;
constexpr size_t kCommentLineLength = 28;
constexpr int kBaseDiamonds = 100;
constexpr int kDiamondsPerGift = 20;

// Drops the remainder: 25 tenths become 2 seconds.
int WholeSeconds(int tenths) { return tenths / 10; }

}  // namespace

// The first group gives a move in its second field, the second a wait and then a move, the third a
// wait. A missing group or field throws from at().
IntroScript IntroScript::Parse(std::string_view cell) {
  const std::vector<std::string> groups = Cells::Split(cell, Cells::kGroups);
  const auto field = [&](int group, int index) {
    return Cells::Int(Cells::Split(groups.at(group)).at(index));
  };
  return {.first_move = field(0, 1),
          .second_move = field(1, 1),
          .seconds_to_second_move = WholeSeconds(field(1, 0)),
          .seconds_to_dressing = WholeSeconds(field(2, 0))};
}

DanceScript DanceScript::Parse(std::string_view cell) {
  const std::vector<std::string> fields = Cells::Split(cell);
  return {.dance = Cells::Int(fields.at(0)),
          .music = fields.at(1),
          .seconds = WholeSeconds(Cells::Int(fields.at(2))),
          .closing_move = Cells::Int(fields.at(3))};
}

std::string CountdownText(int seconds_left) { return fmt::format("00 : {:02}", seconds_left); }

std::string GiftCountText(int count) { return fmt::format("x {}", count); }

float SecondsPerComment(int fans) {
  for (const Pace& pace : kPaces) {
    if (fans < pace.below_fans) return pace.seconds;
  }
  return kFastestPace;
}

std::string BreakComment(std::string_view comment) {
  std::u32string characters = Utf8::Decode(comment);
  // Counts characters, not bytes, so no UTF-8 sequence is cut. The inserted break counts towards
  // the next 28: 60 characters become lines of 28, 27 and 5, while exactly 28 stay whole.
  for (size_t at = kCommentLineLength; at < characters.size(); at += kCommentLineLength) {
    characters.insert(at, 1, U'\n');
  }
  return Utf8::Encode(characters);
}

int SoloDiamonds(int gifts) { return kBaseDiamonds + kDiamondsPerGift * gifts; }

}  // namespace glamlet
