/*
 * Answers the game's questions about the phone from constants, the screen's shape and the
 * application's language, and turns requests that need a phone into entries on the journal's
 * device channel. The requests report nothing back to the caller.
 */
#include "platform/desktop/desktop_device.h"

#include "engine/app/application.h"
#include "engine/scene/screen.h"
#include "platform/desktop/journal.h"

namespace glamlet {
namespace {

constexpr auto kChannel = Journal::Channel::kDevice;
constexpr int kPretendedApiLevel = 33;

}  // namespace

void DesktopDevice::SetAdsAllowed(bool allowed) {
  // Set before the message goes out, so that a listener which asks CanInitAds() at once already
  // hears yes. Forbidding adverts sends no message.
  ads_allowed_ = allowed;
  if (allowed) messages().Emit(kInitAdsMessage);
}

// The same number as GetAndroidVersion(), as text: "33".
std::string DesktopDevice::GetBuildVersion() { return std::to_string(kPretendedApiLevel); }

int DesktopDevice::GetAndroidVersion() { return kPretendedApiLevel; }

bool DesktopDevice::IsTablet() { return Screen::IsTabletShaped(); }

std::string DesktopDevice::GetLanguage() { return Application::language_code(); }

void DesktopDevice::DoVibrator(int milliseconds) {
  journal_.Write(kChannel, "vibrate", {{"milliseconds", milliseconds}});
}

void DesktopDevice::RequestPermission(const std::string& permission) {
  journal_.Write(kChannel, "request_permission", {{"permission", permission}});
}

void DesktopDevice::ShareImage(const std::filesystem::path& file, const std::string& title,
                               const std::string& url) {
  journal_.Write(kChannel, "share", {{"file", file.string()}, {"title", title}, {"url", url}});
}

void DesktopDevice::ScanFiles(const std::vector<std::filesystem::path>& files) {
  // One entry for each file, so an empty list writes nothing.
  for (const auto& file : files) journal_.Write(kChannel, "scan", {{"file", file.string()}});
}

}  // namespace glamlet
