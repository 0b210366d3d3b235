// Everything that the device and the outside SDKs offer the game. A port defines these functions;
// desktop/desktop.cpp does so for the desktop. Web and store addresses go to Application::OpenUrl.
#pragma once

namespace glamlet {

class AdMediation;
class AnalyticsSdk;
class AndroidSide;
class AttributionSdk;
class CrashReporter;
class MediaScanner;
class RevenueBridge;
class StoreReview;
class VarnikSDKPlug;

class Platform {
 public:
  static AndroidSide& android();
  static MediaScanner& media_scanner();
  static StoreReview& store_review();

  static AdMediation& mediation();
  static AnalyticsSdk& analytics();
  static AttributionSdk& attribution();
  static CrashReporter& crash_reporter();
  static RevenueBridge& revenue_bridge();
  static VarnikSDKPlug& varnik();
};

}  // namespace glamlet
