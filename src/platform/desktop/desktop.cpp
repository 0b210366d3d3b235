/*
 * Connects each accessor of Platform to a member of one shared Desktop, so callers work with the
 * interfaces and never name the classes behind them. The first accessor called builds them all.
 */
#include "platform/desktop/desktop.h"

#include "engine/app/application.h"
#include "platform/platform.h"

namespace glamlet {

Desktop::Desktop() {
  // The handler keeps `this`, which stays valid because the one Desktop is the static in Get().
  Application::SetUrlHandler([this](const std::string& url) { store.OpenUrl(url); });
}

Desktop& Desktop::Get() {
  static Desktop desktop;
  return desktop;
}

AndroidSide& Platform::android() { return Desktop::Get().device; }
// The same object as android(), seen through its other base.
MediaScanner& Platform::media_scanner() { return Desktop::Get().device; }
StoreReview& Platform::store_review() { return Desktop::Get().store; }

AdMediation& Platform::mediation() { return Desktop::Get().adverts; }
AnalyticsSdk& Platform::analytics() { return Desktop::Get().analytics; }
AttributionSdk& Platform::attribution() { return Desktop::Get().attribution; }
CrashReporter& Platform::crash_reporter() { return Desktop::Get().crash_reporter; }
RevenueBridge& Platform::revenue_bridge() { return Desktop::Get().revenue_bridge; }
VarnikSDKPlug& Platform::varnik() { return Desktop::Get().varnik; }

}  // namespace glamlet
