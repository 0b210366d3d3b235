/*
 * Plays a gift's effect over the screen and hides it when its time is up. Init files the
 * template's children by name, SetShow switches one on, and WaitToSet counts overlapping showings
 * so that the last to end hides it.
 */
#include "modes/shared/ui_prize_show.h"

#include "foundation/prelude.h"

namespace glamlet {
namespace {

constexpr int kFullScreenEffect = 1;
constexpr int kDarkened = 1;

}  // namespace

void UiPrizeShow::Init(Object& obj) {
  Panel::Init(obj);
  bg_black = Find("bg_black");
  for (int i = 1; i < obj.child_count(); ++i) ParPrize[obj.child(i)->name()] = obj.child(i);
}

void UiPrizeShow::SetShow(const GiftExcelItem& config) {
  Show();
  SetPanelFirst();
  if (config.ShowType != kFullScreenEffect) return;

  const auto effect = ParPrize.find(config.ShowTypeParam);
  if (effect == ParPrize.end()) throw Error("There is no gift effect '{}'", config.ShowTypeParam);
  SoundHelper::PlayEffect(config.Sound);
  // Both play from the start whenever they become active.
  effect->second->SetActive(false);
  bg_black->SetActive(false);
  effect->second->SetActive(true);
  bg_black->SetActive(config.Mask == kDarkened);
  StartRoutine(WaitToSet(config));
}

// The gift is taken by value, since the routine still reads it after SetShow has returned.
Routine UiPrizeShow::WaitToSet(GiftExcelItem config) {
  ++showings_[config.ShowTypeParam];
  co_await Seconds(config.ShowTime);
  // Shown at 0 and 1 seconds for 3 seconds each, an effect counts 2; the wait ending at 3 leaves 1
  // and returns, the one ending at 4 hides it.
  if (--showings_[config.ShowTypeParam] > 0) co_return;
  ParPrize.at(config.ShowTypeParam)->SetActive(false);
  if (config.Mask == kDarkened) bg_black->SetActive(false);
}

}  // namespace glamlet
