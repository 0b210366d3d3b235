// The network watchdog: the no-network panel follows what its last poll found.
#pragma once

#include "foundation/framework/mono_singleton.h"

namespace glamlet {

class CheckNetWorkManager : public LumoSDK::MonoSingleton<CheckNetWorkManager> {
 public:
  // It needs no setting up: the first frame starts the polls.
  void Init() {}
  void CheckNetWork();
  // True while connected.
  bool NetWorkState() const;

 private:
  void OnFirstFrame() override { StartRoutine(Poll()); }

  Routine Poll();
};

}  // namespace glamlet
