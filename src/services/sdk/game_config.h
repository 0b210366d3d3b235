// Chooses between release and debug behaviour, and tells analytics about the focus.
#pragma once

#include "foundation/framework/mono_singleton.h"

namespace glamlet {

enum class RunMode { Debug = 0, Release = 1 };

class GameConfig : public LumoSDK::MonoSingleton<GameConfig> {
 public:
  explicit GameConfig(RunMode mode = RunMode::Debug, bool have_ad = false, bool is_clip = false)
      : runMode(mode), haveAd(have_ad), isClipPackage(is_clip) {}

  RunMode runMode;
  bool haveAd;
  // A build for recording clips: its debug mode has neither console nor adverts.
  bool isClipPackage;

 private:
  void OnCreate() override;
  void OnFocus(bool focused) override;
};

}  // namespace glamlet
