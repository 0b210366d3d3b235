/*
 * Fills the gauge to the score's share of the level's Complete, then judges the score and moves
 * the box. Begin must come first, since it gives the purse that PayReward sends the coins to.
 */
#include "wardrobe/screens/dress_room/score_bar.h"

#include "engine/skeleton/skeleton_graphic.h"
#include "foundation/app/dues.h"
#include "foundation/prelude.h"
#include "foundation/ui/click_par.h"
#include "wardrobe/dress/dress_data.h"

namespace glamlet {
namespace {

constexpr float kFillSeconds = 0.1f;
constexpr float kOpeningSeconds = 1;
constexpr float kPayingSeconds = 0.4f;

}  // namespace

void ScoreBar::Init(Object& obj) {
  UiItemBase::Init(obj);
  SoureceFile = Find<Image>("sourceslin");
  BodySpine = Find<SkeletonGraphic>("sourceslin/box");
  notGetIcon = Find("sourceslin/notGetIcon");
}

void ScoreBar::Begin(Object& purse) {
  purse_ = purse;
  Empty();
  BodySpine->Play("idle", /*loop=*/true);
}

void ScoreBar::ShowScore(int score) {
  // The cast keeps the fraction: a score of 30 against a Complete of 120 fills 0.25.
  const float share = static_cast<float>(score) / DressData::GetLevelItem().Complete;
  filling_ = FillTo(SoureceFile, share, kFillSeconds).With(Ease::kLinear);
  filling_.Then(this, [this, score] { Judge(score); });
}

void ScoreBar::Empty() {
  // A fill still under way would write over the zero.
  filling_.Kill();
  SoureceFile->SetFill(0);
}

void ScoreBar::Judge(int score) {
  if (isplaybox) return;
  const LiveQuestExcelItem& level = DressData::GetLevelItem();
  const bool passes = score >= level.Request;
  if (passes) notGetIcon->SetActive(false);
  // With a Request of 60 and a Complete of 100, 59 plays "idle2", 60 plays "shake" and 100 opens
  // the box.
  if (score >= level.Complete) return StartRoutine(PlayBoxAni());
  BodySpine->Play(passes ? "shake" : "idle2", /*loop=*/true);
}

Routine ScoreBar::PlayBoxAni() {
  // Set before the first wait, so that a score judged while the box opens can't start a second
  // payment.
  isplaybox = true;
  BodySpine->Play("open");
  const Action pay = Dues::Owe(Bind(this, &ScoreBar::PayReward));
  co_await Seconds(kOpeningSeconds);
  pay();
  co_await Seconds(kPayingSeconds);
  BodySpine->Play("open_end");
}

void ScoreBar::PayReward() {
  ClickPar::Ins().ShowCoinAni(BodySpine->object().world_position(), purse_->world_position(),
                              -DressData::GetLevelItem().Reward, {}, "LiveBox");
}

}  // namespace glamlet
