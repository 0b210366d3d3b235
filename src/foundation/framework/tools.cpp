/*
 * Collects helpers that do not depend on a shared order of calls: a repeating ticker, a cached
 * grey material, number parsing and file reading. Others pass their request on to the application,
 * the Android side or the media scanner. Parsing and reading do not throw on bad input here but
 * log it and give a fallback.
 */
#include "foundation/framework/tools.h"

#include <fstream>
#include <iterator>

#include "engine/app/application.h"
#include "engine/assets/shipped_files.h"
#include "engine/core/log.h"
#include "engine/core/parse_number.h"
#include "engine/motion/tweens.h"
#include "foundation/resources/loader.h"
#include "platform/android_side.h"
#include "platform/media_scanner.h"
#include "platform/platform.h"
#include "progression/rating/ui_good_des.h"
#include "services/analytics/time_utils.h"
#include "wardrobe/player/player_data.h"

namespace glamlet::Lumo {
namespace {

constexpr char kGrayMaterialPath[] = "Assets/Dress/DynamicAssets/Shader/UIGray.mat";
constexpr char kStorePage[] = "market://details?id=";

}  // namespace

Tween Tools::RepeatInterval(const Owner* owner, bool isTrigger, int repeatCount, float intervalTime,
                            Action repeatAction, Action endAction) {
  // This run comes before the ticker exists, so it is not one of its `repeatCount` loops. Either
  // action may be empty.
  if (isTrigger && repeatAction) repeatAction();
  const Tween ticker = Delay(owner, intervalTime).Loop(repeatCount);
  if (repeatAction) ticker.EachLoop(owner, std::move(repeatAction));
  if (endAction) ticker.Then(owner, std::move(endAction));
  return ticker;
}

MaterialPtr Tools::GetUIGray() {
  // Loaded on first use and then shared. If the load gives null, the next call tries again.
  if (!grayMaterial) grayMaterial = Loader::LoadAsset<Material>(kGrayMaterialPath);
  return grayMaterial;
}

void Tools::OpenURL(const std::string& url) { Application::OpenUrl(url); }

void Tools::OpenAppStore(const std::string& /*appStoreAppID*/) {
  // The page is that of this application's own identifier, whatever id the caller passes.
  OpenURL(std::string(kStorePage) + Application::kIdentifier);
}

void Tools::openPraise() {
  PlayerData::isshowgooddes = true;
  UiGoodDes::Ins().SetShow();
}

void Tools::CopyString(const std::string& str) { Application::SetClipboard(str); }

void Tools::ShareSprite(const std::filesystem::path& filePath, const std::string& title,
                        const std::string& shareURL) {
  Platform::android().ShareImage(filePath, title, shareURL);
}

void Tools::ScanFile(const std::vector<std::filesystem::path>& path) {
  Platform::media_scanner().ScanFiles(path);
}

void Tools::RequestAndroidPermission(const std::string& permission, int minAndroidLevel) {
  // On a device below the given level nothing is asked and the caller is not told: with a minimum
  // of 33, level 32 skips the request and 33 makes it.
  if (GetAndroidSDKVersion() >= minAndroidLevel) Platform::android().RequestPermission(permission);
}

int Tools::GetAndroidSDKVersion() { return Platform::android().GetAndroidVersion(); }

float Tools::StringToFloat(float defaultValue, const std::string& stringValue) {
  // The test is for whether a number was parsed, not for its value, so "0" gives 0 and not the
  // default.
  if (const std::optional<float> value = ParseNumber<float>(stringValue)) return *value;
  glamlet::Log::Error("类型格式错误 {}", stringValue);
  return defaultValue;
}

std::string Tools::GetTextForStreamingAssets(const std::string& path) {
  // Binary mode keeps the line endings as they are in the file.
  std::ifstream file(ShippedFiles::Folder() / path, std::ios::binary);
  // The empty second iterator marks the end of the stream, so the whole file is read. An empty
  // file and one that cannot be opened both give an empty string; only the log tells them apart.
  if (file) return {std::istreambuf_iterator<char>(file), {}};
  glamlet::Log::Error("error : {}", path);
  return {};
}

std::string Tools::GetUTCTime() { return TimeUtils::GetUTCTime(); }

}  // namespace glamlet::Lumo
