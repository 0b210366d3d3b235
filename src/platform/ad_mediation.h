// The SDK that loads and shows adverts. It is called on the main thread and calls its listeners on
// a thread of its own. It keeps a rewarded or interstitial unit loaded after each show.
#pragma once

#include <functional>
#include <string>

#include "engine/core/json.h"

namespace glamlet {

enum class AdFormat { kRewarded, kInterstitial, kBanner };

// What the SDK has to say about one unit. No kClosed need follow a kShowFailed.
struct AdNotice {
  enum class Kind { kLoaded, kLoadFailed, kImpression, kShowFailed, kClicked, kReward, kClosed };

  Kind kind;
  std::string unit;
  std::string error;  // JSON, with the two failures.
};

struct AdLoadOptions {
  bool simple_listener = false;
};

struct BannerOptions : AdLoadOptions {
  enum class Position { kTopLeft, kTopCentre };

  int width = 0;
  int height = 0;
  Position position = Position::kTopLeft;
};

class AdMediation {
 public:
  // The keys of an impression's data. Any of them may be missing.
  static constexpr const char* kUnitId = "tpAdUnitId";
  static constexpr const char* kEcpm = "ecpm";
  static constexpr const char* kSourceName = "adSourceName";
  static constexpr const char* kIsBidding = "isBiddingNetwork";

  using Listener = std::function<void(const AdNotice& notice)>;
  using ImpressionListener = std::function<void(const Json& impression)>;

  virtual ~AdMediation() = default;

  virtual std::string name() const = 0;

  virtual void SetListener(AdFormat format, Listener listener) = 0;
  // Hears of every impression, whatever its format.
  virtual void SetImpressionListener(ImpressionListener listener) = 0;

  // For rewarded videos and interstitials.
  virtual void Load(AdFormat format, const std::string& unit, const AdLoadOptions& options) = 0;
  virtual bool IsReady(AdFormat format, const std::string& unit) = 0;
  virtual void Show(AdFormat format, const std::string& unit, const std::string& scene) = 0;

  virtual void LoadBanner(const std::string& unit, const std::string& scene,
                          const BannerOptions& options) = 0;
  virtual void DisplayBanner(const std::string& unit) = 0;
  virtual void HideBanner(const std::string& unit) = 0;
  virtual void DestroyBanner(const std::string& unit) = 0;
};

}  // namespace glamlet
