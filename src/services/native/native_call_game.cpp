/*
 * Starts the advert SDK when the Android side says so. The component listens from its creation on
 * and ignores every message but kInitAdsMessage.
 */
#include "services/native/native_call_game.h"

#include "platform/android_side.h"
#include "platform/platform.h"
#include "services/sdk/sdk_manager.h"

namespace glamlet {

void NativeCallGame::InitAdsMethod() { SDKManager::InitAdsSdk(); }

void NativeCallGame::OnCreate() {
  Platform::android().messages().Connect(this, [this](std::string_view method) {
    if (method == AndroidSide::kInitAdsMessage) InitAdsMethod();
  });
}

}  // namespace glamlet
