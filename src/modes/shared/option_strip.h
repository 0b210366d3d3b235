// The strip of three cards that a step of a show or an order offers. Its template part is
// parts/option_strip.
//
//   ChooseRoot.InitWith<LiveChooseItem>(*Find("ChooseRoot"));
//   ChooseRoot.Open(CurStepDress, CurAdDress);
#pragma once

#include <array>
#include <memory>

#include "engine/motion/tween.h"
#include "modes/shared/cards.h"
#include "modes/shared/option_card.h"

namespace glamlet {

class OptionStrip : public UiItemBase {
 public:
  // `Card` is the mode's kind of OptionCard.
  template <class Card>
  void InitWith(Object& obj) {
    Init(obj);
    for (int i = 0; i < kCardsPerStep; ++i)
      ChooseDress[i] = std::make_unique<Card>(CardObject(i), i);
  }

  // Springs open, and the cards pop in one after another.
  void Open(const Cards& items, const Cards& advert_flags);
  // Marks that card, and no other.
  void Select(int index);
  // Shrinks away, and takes no touch from this moment on.
  Tween Close();

 private:
  Object& CardObject(int index) const;
  void SetTakesTouch(bool takes_touch);

  std::array<std::unique_ptr<OptionCard>, kCardsPerStep> ChooseDress;
};

}  // namespace glamlet
