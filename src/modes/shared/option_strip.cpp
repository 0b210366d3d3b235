/*
 * Animates the strip and its cards by scale, with touch switched on by Open and off by Close.
 * InitWith must have filled the cards first, since Open and Select dereference them all.
 */
#include "modes/shared/option_strip.h"

#include "foundation/prelude.h"

namespace glamlet {
namespace {

constexpr float kPopSeconds = 0.2f;

}  // namespace

void OptionStrip::Open(const Cards& items, const Cards& advert_flags) {
  KillTweens(_obj);  // It may still be closing.
  Show();
  SetTakesTouch(true);
  _obj->SetScale(0);
  ScaleTo(_obj, 1, kPopSeconds);

  for (const auto& card : ChooseDress) {
    // The cards start at 0, 0.2 and 0.4 seconds, so the last is full size at 0.6.
    const float turn = kPopSeconds * card->index;
    card->Hide();
    card->SetItem(items[card->index], advert_flags[card->index]);
    // This has to follow SetItem, which ends by setting the scale to 1.
    card->object().SetScale(0);
    Delay(card.get(), turn, &OptionCard::Show);
    ScaleTo(card->object(), 1, kPopSeconds).With(Ease::kInOutBack).After(turn);
  }
}

void OptionStrip::Select(int index) {
  for (const auto& card : ChooseDress) card->SetSelect(card->index == index);
}

Tween OptionStrip::Close() {
  SetTakesTouch(false);
  return ScaleTo(_obj, 0, kPopSeconds);
}

Object& OptionStrip::CardObject(int index) const { return *Find(fmt::format("Choose{}", index)); }

void OptionStrip::SetTakesTouch(bool takes_touch) {
  _obj->GetOrAdd<CanvasGroup>()->SetTakesTouch(takes_touch);
}

}  // namespace glamlet
