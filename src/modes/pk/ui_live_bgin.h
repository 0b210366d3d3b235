// The VS intro: the two contestants of the roulette, face to face, before their show begins.
#pragma once

#include <optional>

#include "foundation/ui/panel.h"
#include "modes/pk/people_live_item.h"

namespace glamlet {

class UiLiveBgin : public Panel<UiLiveBgin> {
 public:
  static constexpr auto LoadPath = AssetsPath::UiLiveBgin;

  void Init(Object& obj) override;
  // The roulette must still be loaded. `m_action` runs when the intro ends.
  void SetShow(Action m_action, int otherFs);
  // A shorter intro, played by tweens in place of the template's, that parts to reveal the show.
  Routine PlayAni();

 private:
  Routine PlaySound();
  Routine BringIn();
  Routine Collide();
  Routine Part();
  Ref<Object> OwnCard() const { return peopleLive1Item->GetTransform(); }
  Ref<Object> RivalCard() const { return peopleLive2Item->GetTransform(); }

  std::optional<PeopleLiveItem> peopleLive1Item;
  std::optional<PeopleLiveItem> peopleLive2Item;
  Ref<Image> left;
  Ref<Image> right;
  Ref<Image> line;
  Ref<Image> vs;
  Ref<Object> par;
  Action action;
};

}  // namespace glamlet
