// The debug run mode's console: a small handle over the game that opens the recent log, and leads
// from there to the SDK debug panel.
#pragma once

#include <set>

#include "engine/scene/component.h"
#include "services/sdk/sdk_events.h"

namespace glamlet {

class ScrollView;

class DebugConsole : public Component {
 public:
  // Only its handle shows at first.
  static Ref<DebugConsole> AddTo(Object& parent);

  // Shows the log as it stands now, scrolled to its end.
  void ShowLog();

 private:
  void OnCreate() override;

  void SetOpen(bool open);
  void OpenSdkPanel();

  Ref<ScrollView> lines_;
  // Most SDKs come up long before the panel is there to hear of it.
  std::set<SDKInitSuccessType> sdks_up_;
};

}  // namespace glamlet
