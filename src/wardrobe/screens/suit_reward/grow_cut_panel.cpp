/*
 * Plays a short flash when a suit is won, then hands over to GrowRewardPanel. SetShow resets the
 * veil and both effects, and queues the whole run as one sequence, which ends by hiding the panel.
 */
#include "wardrobe/screens/suit_reward/grow_cut_panel.h"

#include "foundation/prelude.h"
#include "wardrobe/screens/suit_reward/grow_reward_panel.h"

namespace glamlet {
namespace {

constexpr float kVeilAlpha = 2.f / 3;
constexpr float kDarkenSeconds = 0.08f;
constexpr float kHushSeconds = 0.16f;
constexpr float kBoomSeconds = 0.41f;
constexpr float kWhitenSeconds = 0.33f;
constexpr float kLingerSeconds = 0.33f;  // While the showcase fades in over the flash.

}  // namespace

void GrowCutPanel::Init(Object& obj) {
  Panel::Init(obj);
  block = Find<Image>("block");
  boom = Find("boom");
  line = Find("line");
}

void GrowCutPanel::SetShow(int suitID) {
  Show();
  SetPanelFirst();
  SoundHelper::PlayEffect("get_suit");
  block->SetColor(kClear);
  boom->SetActive(false);
  line->SetActive(false);  // So that its effect starts afresh.
  line->SetActive(true);

  // The boom shows from 0.24 to 0.65 seconds, and the veil has turned white at 0.98. The showcase
  // opens then, and this panel stays beneath the change until 1.31.
  Sequence(this)
      .Append(ColorTo(block, kBlack.WithAlpha(kVeilAlpha), kDarkenSeconds).With(Ease::kLinear))
      .Wait(kHushSeconds)
      .Call(this, [this] { boom->SetActive(true); })
      .Wait(kBoomSeconds)
      .Call(this, [this] { boom->SetActive(false); })
      .Append(ColorTo(block, kWhite.WithAlpha(kVeilAlpha), kWhitenSeconds).With(Ease::kLinear))
      .Call(this, [suitID] { GrowRewardPanel::Ins().SetShow(suitID); })
      .Wait(kLingerSeconds)
      .Then(this, &GrowCutPanel::Hide);
}

}  // namespace glamlet
