// The title screen. It waits for the tap that loads the player's progress and leads into the game.
#pragma once

#include <array>

#include "foundation/ui/panel.h"

namespace glamlet {

class Button;
class Image;

class UiLoading : public Panel<UiLoading> {
 public:
  static constexpr auto LoadPath = AssetsPath::UiLoading;

  void Init(Object& obj) override;
  void SetShow();

 private:
  void click_play();
  Routine CountSeconds();

  Ref<Button> bt_play;
  std::array<Ref<Image>, 4> imglist;
  int time = 0;  // Whole seconds for which the screen has been shown.
};

}  // namespace glamlet
