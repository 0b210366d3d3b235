// The start-up of the services, which runs before the first scene. A step that throws ends it.
#pragma once

namespace glamlet {

class SDKManager {
 public:
  // Loads the tables and then takes the steps below in their order.
  static void InitSDK();

  static void InitSDKID();
  static void InitCrashReporter();
  static void InitVarnik();
  static void InitAttribution();
  static void InitAnalyticsSdk();
  // Does nothing until the Android side allows adverts; it calls in when it does.
  static void InitAdsSdk();
  static void InitOnLineConfig();
};

}  // namespace glamlet
