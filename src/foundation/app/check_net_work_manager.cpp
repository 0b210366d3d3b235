/*
 * Asks for the connection's state 0.3 seconds after the polls start and then at pauses of 4
 * seconds, showing or hiding the panel by each answer.
 */
#include "foundation/app/check_net_work_manager.h"

#include "engine/core/faults.h"
#include "foundation/ui/net_work_panel.h"
#include "services/native/device_utils.h"

namespace glamlet {
namespace {

constexpr double kFirstPollSeconds = 0.3;
constexpr double kPollSeconds = 4;

}  // namespace

void CheckNetWorkManager::CheckNetWork() {
  NetWorkPanel& notice = NetWorkPanel::Ins();
  NetWorkState() ? notice.Hide() : notice.Show();
}

bool CheckNetWorkManager::NetWorkState() const { return DeviceUtils::GetIsNetworkConnected(); }

Routine CheckNetWorkManager::Poll() {
  co_await Seconds(kFirstPollSeconds);
  while (true) {
    // Guarded, so that one failing poll does not end the loop.
    Guarded([this] { CheckNetWork(); });
    co_await Seconds(kPollSeconds);
  }
}

}  // namespace glamlet
