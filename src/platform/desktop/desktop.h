// The desktop in the phone's place: the stand-ins behind Platform. The game never includes this;
// scripted play and tests do, to steer the stand-ins and to read what they were told.
#pragma once

#include "platform/desktop/desktop_device.h"
#include "platform/desktop/desktop_store.h"
#include "platform/desktop/house_mediation.h"
#include "platform/desktop/journal.h"
#include "platform/desktop/journal_sdks.h"

namespace glamlet {

class Desktop {
 public:
  // Made on first use. From then on store addresses open the store card.
  static Desktop& Get();

  Journal journal;
  DesktopDevice device{journal};
  DesktopStore store;
  HouseMediation adverts;
  JournalVarnik varnik{journal};
  JournalAnalytics analytics{journal};
  JournalAttribution attribution{journal};
  JournalRevenueBridge revenue_bridge{journal};
  JournalCrashReporter crash_reporter{journal};

 private:
  Desktop();
};

}  // namespace glamlet
