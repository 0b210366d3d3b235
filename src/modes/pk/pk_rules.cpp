/*
 * Holds the arithmetic and the chances of a show, while the panels do the showing. A caller adds
 * picks to a tally step by step, closes each step with EndStep, and asks Decide once at the end.
 * The verdict and the totals then feed the judges' marks and the reward. Apart from the tally,
 * nothing here keeps state between calls.
 */
#include "modes/pk/pk_rules.h"

#include <algorithm>

#include "engine/core/random.h"
#include "foundation/tables/constants.h"
#include "foundation/tables/excel_tables.h"
#include "wardrobe/player/player_data.h"

namespace glamlet {
namespace {

constexpr int kBonusFactor = 2;
constexpr int kBonusAfterLosses = 5;
constexpr int kTopTotal = 100;  // The judges cannot tell two totals above it apart.
constexpr int kTopMark = 10;
constexpr int kPointsPerMark = 10;

constexpr int kRivalGivesUpTenths = 50;
constexpr float kTenthsPerSecond = 10;

constexpr int kMostFansOfPlainCard = 9;
constexpr std::array kRivalGrandGifts{4, 5};
constexpr std::array kRivalPlainGifts{6, 7};
constexpr std::array kPlayerGrandGifts{8, 9};
constexpr std::array kPlayerPlainGifts{10, 11};

constexpr int kFansLostWithoutWin = 20;
constexpr int kWinDiamonds = 100;
constexpr int kDrawDiamonds = 75;
constexpr int kLoseDiamonds = 50;

}  // namespace

void PkTally::AddRivalPick(int score, int fans) {
  AiSource += score;
  AiFans += fans;
}

void PkTally::AddPlayerPick(int score, int fans, int bonus) {
  // The bonus counts twice, once as score and once as fans. AddRivalPick has no such share.
  OwnSource += score + bonus;
  OwnFans += fans + bonus;
}

void PkTally::EndStep() {
  // Acts only while the two sides together have no fans, as after a first step that both let pass.
  // If one side has some, the other may stay at 0.
  if (OwnFans + AiFans == 0) OwnFans = AiFans = 1;
}

Verdict PkTally::Decide() const {
  // The smaller total decides whether both are over the top: 130 against 105 is a draw, but 130
  // against 100 is a win, as 100 itself is not above the limit.
  if (OwnSource == AiSource || std::min(OwnSource, AiSource) > kTopTotal) return Verdict::kDraw;
  return OwnSource > AiSource ? Verdict::kWin : Verdict::kLose;
}

int PlayerBonusIn(const PkData& show) {
  // Below 1 the bonus is twice the level's own figure; from 1 on it is a flat 5, whatever the
  // level says.
  return PlayerData::livelosenub < 1 ? kBonusFactor * show.excconfig.PlayerBonus
                                     : kBonusAfterLosses;
}

std::optional<float> DrawRivalWait() {
  const int tenths = Random::Pick(ConstantInts(Constant::kRivalWaitTenths));
  // A draw of 50 or more means that she lets the step pass. A draw of 37 gives 3.7 seconds, so
  // every wait returned is under 5.
  if (tenths >= kRivalGivesUpTenths) return std::nullopt;
  return tenths / kTenthsPerSecond;
}

int DrawRivalPick(int players_pick) {
  std::vector<int> cards{0, 1, 2};
  // With card 1 on the player, the draw is between 0 and 2. Before she has picked, nothing is
  // erased and all three stay open.
  std::erase(cards, players_pick);
  return Random::Pick(cards);
}

int FallbackPick(const Cards& advert_flags) {
  const auto free = std::ranges::find(advert_flags, 0);
  // Flags of {1, 0, 0} give card 1. With no zero among them there is nothing to fall back on, and
  // callers must handle kNoPick.
  return free == advert_flags.end() ? kNoPick : static_cast<int>(free - advert_flags.begin());
}

int DrawGiftForPlayer(int fans) {
  // Nine fans still bring a plain gift, ten a grand one.
  return Random::Pick(fans > kMostFansOfPlainCard ? kPlayerGrandGifts : kPlayerPlainGifts);
}

int DrawGiftForRival(int fans) {
  return Random::Pick(fans > kMostFansOfPlainCard ? kRivalGrandGifts : kRivalPlainGifts);
}

int DrawBoardMark(int total, bool won) {
  const int favour = won ? Random::Range(0, 2) : 0;
  // A total of 87 shows as 8, or as 8 or 9 for the winner. Totals past 100 are held at 10, even
  // with the extra point.
  return std::clamp(total / kPointsPerMark + favour, 0, kTopMark);
}

PkReward RewardFor(Verdict verdict, int fans, int shows) {
  if (verdict == Verdict::kWin) return {fans * shows, kWinDiamonds, 1};
  // Totals of 20 or less are left whole, so the subtraction cannot reach zero. A draw with 50 fans
  // in her third show pays 30 * 3 = 90 fans.
  if (fans > kFansLostWithoutWin) fans -= kFansLostWithoutWin;
  return {fans * shows, verdict == Verdict::kDraw ? kDrawDiamonds : kLoseDiamonds, 0};
}

}  // namespace glamlet
