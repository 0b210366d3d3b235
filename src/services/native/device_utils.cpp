/*
 * Joins a player's message with a description of the device, signs the whole and posts it. The
 * body is turned into text once, and that same text is both hashed and sent; the device id and the
 * time are shared in the same way, so the signature and the request agree. The device facts are
 * gathered afresh for each upload.
 */
#include "services/native/device_utils.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/app/application.h"
#include "engine/scene/screen.h"
#include "platform/android_side.h"
#include "services/analytics/time_utils.h"
#include "services/native/md5_utils.h"
#include "services/sdk/sdk_id.h"

namespace glamlet {

void DeviceUtils::UploadDeviceInfo(int toggleType, const std::string& emailText,
                                   const std::string& dialogText,
                                   NetworkCompleteCallback completeCallback) {
  const Json feedback{{"projectChannel", GetProjectChannelSource()},
                      {"projectVersion", Application::version()},
                      {"type", fmt::format("1-{}", toggleType)},
                      {"email", emailText},
                      {"content", dialogText}};
  // Read once, since it goes both into the body and into the signed text.
  const std::string device_id = GetDeviceId();
  // The server expects these four keys in ascending order.
  const Json upload{{"device", GetDeviceData()},
                    {"deviceNum", device_id},
                    {"eventInfo", feedback},
                    {"projectId", SDKID::ProjectId}};
  // An indent of -1 gives compact text. The replace handler turns invalid UTF-8, which the
  // player's input could hold, into U+FFFD; the default handler would throw.
  const std::string body = upload.dump(-1, ' ', false, Json::error_handler_t::replace);

  // One reading serves the signature, the query and the header. A second reading could fall on
  // another moment, and the signed time would differ from the one sent.
  const std::string time = TimeUtils::GetUTCTime();
  const std::string signature =
      MD5Utils::GetMD5Hash(fmt::format("{}:{}:{}:{}", SDKID::ProjectId, device_id, time, body));
  NetworkController::PostRequest(
      fmt::format("https://api.{}/api/lumora/event/v1/submit?requestTime={}", SDKID::domainName,
                  time),
      body, {{"apiSign", signature}, {"requestTime", time}}, std::move(completeCallback));
}

Json DeviceUtils::GetDeviceData() {
  return {{"deviceType", GetDeviceType()},
          {"deviceManu", GetDeviceManu()},
          {"deviceBoard", GetDeviceBoard()},
          {"deviceBrand", GetDeviceBrand()},
          {"deviceModel", GetDeviceModel()},
          {"height", Screen::height()},
          {"width", Screen::width()},
          {"buildVersion", Application::version()},
          {"network", GetIsNetworkConnected() ? 1 : -1},
          {"mem", GetDeviceMemory()},
          {"country", GetCountry()},
          {"language", GetSystemLanguage()},
          {"provider", GetProvider()}};
}

int DeviceUtils::GetDeviceMemory() {
  constexpr int kMegabytesPerGigabyte = 1024;
  // Adding 1023 before the whole-number division rounds up: 3500 MB gives 4523 / 1024 = 4, 4096 MB
  // still gives 4, and 4097 MB gives 5.
  return (Application::memory_megabytes() + kMegabytesPerGigabyte - 1) / kMegabytesPerGigabyte;
}

// Any answer other than the Android side's word for no network counts as connected.
bool DeviceUtils::GetIsNetworkConnected() { return GetNetwork() != AndroidSide::kNotReachable; }

}  // namespace glamlet
