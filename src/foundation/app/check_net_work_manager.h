// The network watchdog: the no-network panel follows what its last poll found.
#pragma once

#include "foundation/framework/mono_singleton.h"

namespace glamlet {

class CheckNetWorkManager : public LumoSDK::MonoSingleton<CheckNetWorkManager> {
 public:
  void CheckNetWork();
  // True while connected.
  bool NetWorkState() const;

 private:
  void OnFirstFrame() override { StartRoutine(Poll()); }

  Routine Poll();
};

}  // namespace glamlet
