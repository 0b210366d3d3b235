// The rows of the "Constant" table by name, each with the shape of its value (see sheets.h).
#pragma once

#include <string>
#include <vector>

#define GLAMLET_CONSTANTS(CONSTANT)                                                               \
  CONSTANT(kRatingRewardItems, 1, List(Row("DressUp")))                                           \
  CONSTANT(kStartingNameAndHead, 2, Fields({Word(), Row("Avatar")}))                              \
  CONSTANT(kPlayerPerson, 4, Row("People"))                                                       \
  CONSTANT(kStartingDiamonds, 6, Int(0))                                                          \
  CONSTANT(kRivalWaitTenths, 8, List(Int(0)))                                                     \
  CONSTANT(kTapMoves, 9, List(Row("MoveAnime")))                                                  \
  CONSTANT(kPkLevelLimit, 10, Int(2)) /* The levels run from 1 to one below it. */                \
  CONSTANT(kWinMove, 12, Row("MoveAnime"))                                                        \
  CONSTANT(kRandomLookSlots1, 14, List(Row("Slot"))) /* A random look fills one of these lists */ \
  CONSTANT(kRandomLookSlots2, 15, List(Row("Slot")))                                              \
  CONSTANT(kRandomLookSlots3, 16, List(Row("Slot")))                                              \
  CONSTANT(kRandomLookExtraSlots, 17, List(Row("Slot"))) /* and these at even odds. */            \
  CONSTANT(kDressingMoves, 18, List(Row("MoveAnime")))                                            \
  CONSTANT(kRatingRewardSuit, 20, Row("CollectionPeople"))                                        \
  CONSTANT(kSoloLevelCount, 22, Row("LiveQuest"))                                                 \
  CONSTANT(kOrderSpots, 23, List(Row("OrderMap"), 10)) /* One for each order level. */            \
  CONSTANT(kStartingItems, 24, Groups(Int())) /* By slot, so the skin colour comes first. */      \
  CONSTANT(kOotdRankRanges, 25, Groups(List(Int(1), 2, 2), 20, 20))

namespace glamlet {

enum class Constant {
#define CONSTANT(name, id, shape) name = id,
  GLAMLET_CONSTANTS(CONSTANT)
#undef CONSTANT
};

// The row's Param1. Each throws when the row is missing or a number is malformed.
const std::string& ConstantText(Constant constant);
int ConstantInt(Constant constant);
std::vector<int> ConstantInts(Constant constant, char separator = '_');

}  // namespace glamlet
