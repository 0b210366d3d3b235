// The advert SDK on the desktop. Its one advert is the house advert, and its banner has no picture.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/ref.h"
#include "engine/render/gpu_textures.h"
#include "platform/ad_mediation.h"
#include "platform/desktop/house_advert.h"
#include "platform/desktop/sdk_thread.h"

namespace glamlet {

class HouseMediation : public AdMediation {
 public:
  enum class BannerState { kAbsent, kDisplayed, kHidden };

  void SetEnding(AdvertEnding ending) { ending_ = ending; }
  // Returns when every listener that is due has been called. A program that steps frames faster
  // than real time calls this before each, so that a notice always arrives in the same frame.
  void WaitUntilIdle() { thread_.WaitUntilIdle(); }
  BannerState banner() const { return banner_; }

  std::string name() const override { return "HouseMediation"; }
  void SetListener(AdFormat format, Listener listener) override;
  void SetImpressionListener(ImpressionListener listener) override;

  void Load(AdFormat format, const std::string& unit, const AdLoadOptions& options) override;
  bool IsReady(AdFormat format, const std::string& unit) override;
  void Show(AdFormat format, const std::string& unit, const std::string& scene) override;

  void LoadBanner(const std::string& unit, const std::string& scene,
                  const BannerOptions& options) override;
  void DisplayBanner(const std::string& unit) override;
  void HideBanner(const std::string& unit) override;
  void DestroyBanner(const std::string& unit) override;

 private:
  bool IsLoaded(AdFormat format, const std::string& unit) const;
  void Notify(AdFormat format, AdNotice notice);
  void ReportImpression(AdFormat format, const std::string& unit);

  AdvertEnding ending_ = AdvertEnding::kManual;
  BannerState banner_ = BannerState::kAbsent;
  std::map<AdFormat, std::string> loaded_units_;
  std::map<AdFormat, Listener> listeners_;
  ImpressionListener impression_listener_;
  Ref<HouseAdvert> advert_;
  // From the first showing on. Unpacking the advert's backdrop again made the first frame of each
  // showing the slowest of all its frames.
  std::optional<KeptOnGpu> advert_pictures_;
  SdkThread thread_;
};

}  // namespace glamlet
