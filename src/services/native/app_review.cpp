/*
 * Offers two ways to the store's review: OpenReview goes through NativeController to the platform
 * in use, and OpenAndroidReview starts the routine that does the work. On Android the first ends
 * up in the second.
 */
#include "services/native/app_review.h"

#include "engine/core/log.h"
#include "platform/platform.h"
#include "platform/store_review.h"
#include "services/native/native_controller.h"
#include "services/sdk/game_config.h"

namespace glamlet {
namespace {

// The flow has to be requested first, because Launch needs its ticket. A non-zero error code ends
// the routine with a log line, and the caller is not told.
Routine Review() {
  const ReviewFlow flow = co_await Platform::store_review().RequestFlow();
  if (flow.error_code != 0) {
    Log::Info("requestFlowOperation:{}", flow.error_code);
    co_return;
  }
  co_await Platform::store_review().Launch(flow.ticket);
  Log::Info("open review over !");
}

}  // namespace

void AppReview::OpenReview() { NativeController::OpenReview(); }

// Runs on GameConfig's instance and not on the asker: the rating panel destroys itself soon after
// asking.
void AppReview::OpenAndroidReview() { GameConfig::Instance().StartRoutine(Review()); }

}  // namespace glamlet
