// The component that sets the game up, shows its first screens, and saves when it loses focus.
#pragma once

#include "engine/scene/component.h"

namespace glamlet {

class GameMain : public Component {
 public:
  static inline Ref<GameMain> _instance;

  explicit GameMain(bool adverts_on) : _isLoadMovie(adverts_on) {}

  // Frees the pictures that nothing shows, and then calls `action`.
  void PlayUnLoadAs(Action action);

  bool _isLoadMovie;  // Adverts are on.

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFocus(bool focused) override;
};

}  // namespace glamlet
