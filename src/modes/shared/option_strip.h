// The strip of three cards that a step of a show or an order offers. Its template part is
// parts/option_strip.
//
//   ChooseRoot.InitWith<LiveChooseItem>(*Find("ChooseRoot"));
//   ChooseRoot.Open(CurStepDress, CurAdDress);
#pragma once

#include <array>
#include <memory>
#include <span>

#include "engine/motion/tween.h"
#include "modes/shared/option_card.h"

namespace glamlet {

class OptionStrip : public UiItemBase {
 public:
  static constexpr int kCards = 3;

  // `Card` is the mode's kind of OptionCard.
  template <class Card>
  void InitWith(Object& obj) {
    Init(obj);
    for (int i = 0; i < kCards; ++i) ChooseDress[i] = std::make_unique<Card>(CardObject(i), i);
  }

  // Springs open, and the cards pop in one after another. Both lists have an entry for each card.
  void Open(std::span<const int> items, std::span<const int> advert_flags);
  // Marks that card, and no other.
  void Select(int index);
  // Shrinks away, and takes no touch from this moment on.
  Tween Close();

 private:
  Object& CardObject(int index) const;
  void SetTakesTouch(bool takes_touch);

  std::array<std::unique_ptr<OptionCard>, kCards> ChooseDress;
};

}  // namespace glamlet
