/*
 * Plays the part of an advert SDK with a single advert. Load() makes a unit ready, Show() lays a
 * HouseAdvert over the game, and what happens to it comes back as notices. These go to the
 * format's listener through `thread_`, not by a direct call. Showing an advert does not use up its
 * unit, which can be shown again without another Load().
 */
#include "platform/desktop/house_mediation.h"

#include <nlohmann/json.hpp>

#include "engine/ui/image.h"

namespace glamlet {
namespace {

using enum AdNotice::Kind;

// What a thousand impressions pretend to earn, in dollars.
constexpr const char* kPretendedEcpm = "4";

// Those of the images alone: the glyph atlas looks after the pictures of the text.
void ListSprites(Object& object, std::vector<SpritePtr>& sprites) {
  const Ref<Image> image = object.TryGet<Image>();
  // An image without a sprite adds nothing, but its children are still searched.
  if (image && image->sprite()) sprites.push_back(image->sprite());
  for (const Ref<Object>& child : object.Children()) ListSprites(*child, sprites);
}

std::vector<SpritePtr> SpritesOf(Object& object) {
  std::vector<SpritePtr> sprites;
  ListSprites(object, sprites);
  return sprites;
}

}  // namespace

void HouseMediation::SetListener(AdFormat format, Listener listener) {
  listeners_[format] = std::move(listener);
}

void HouseMediation::SetImpressionListener(ImpressionListener listener) {
  impression_listener_ = std::move(listener);
}

void HouseMediation::Load(AdFormat format, const std::string& unit, const AdLoadOptions&) {
  // A failed load leaves the unit that the format had before.
  if (unit.empty()) return Notify(format, {kLoadFailed, unit, R"({"reason":"no such unit"})"});
  // One unit for each format: after loading "a" and then "b", only "b" is ready.
  loaded_units_[format] = unit;
  Notify(format, {kLoaded, unit});
}

bool HouseMediation::IsReady(AdFormat format, const std::string& unit) {
  // An advert on screen blocks every format until its object is gone, which empties `advert_`.
  return IsLoaded(format, unit) && ending_ != AdvertEnding::kNone && !advert_;
}

void HouseMediation::Show(AdFormat format, const std::string& unit, const std::string&) {
  // With kFail, IsReady() has said yes and the failure comes only here. With kNone, IsReady()
  // already says no.
  if (!IsReady(format, unit) || ending_ == AdvertEnding::kFail) {
    return Notify(format, {kShowFailed, unit, R"({"reason":"nothing to show"})"});
  }
  const auto notifier = [&](AdNotice::Kind kind) -> Action {
    // Copies the unit and format, because the advert calls this long after Show() has returned.
    return [this, format, kind, unit] { Notify(format, {kind, unit}); };
  };
  // Empty for other formats, which is how HouseAdvert knows that there is no reward.
  const Action on_reward = format == AdFormat::kRewarded ? notifier(kReward) : nullptr;
  advert_ = Cover::Instantiate(HouseAdvert::kTemplate)
                ->Add<HouseAdvert>(ending_, on_reward, notifier(kClosed));
  if (!advert_pictures_) advert_pictures_.emplace(SpritesOf(advert_->object()));
  ReportImpression(format, unit);
}

void HouseMediation::LoadBanner(const std::string& unit, const std::string&,
                                const BannerOptions& options) {
  Load(AdFormat::kBanner, unit, options);
  // An empty unit is never stored by Load(), so this then changes nothing and an earlier banner
  // stays as it was.
  DisplayBanner(unit);
}

void HouseMediation::DisplayBanner(const std::string& unit) {
  if (IsLoaded(AdFormat::kBanner, unit)) banner_ = BannerState::kDisplayed;
}

void HouseMediation::HideBanner(const std::string& unit) {
  // The unit stays loaded, so DisplayBanner() can bring the banner back. After DestroyBanner() it
  // takes a new load.
  if (IsLoaded(AdFormat::kBanner, unit)) banner_ = BannerState::kHidden;
}

void HouseMediation::DestroyBanner(const std::string& unit) {
  if (!IsLoaded(AdFormat::kBanner, unit)) return;
  loaded_units_.erase(AdFormat::kBanner);
  banner_ = BannerState::kAbsent;
}

bool HouseMediation::IsLoaded(AdFormat format, const std::string& unit) const {
  const auto loaded = loaded_units_.find(format);
  return loaded != loaded_units_.end() && loaded->second == unit;
}

void HouseMediation::Notify(AdFormat format, AdNotice notice) {
  const Listener& listener = listeners_[format];
  // The listener is copied into the call, so replacing it later does not touch a notice already on
  // its way. Without a listener the notice is dropped.
  if (listener) thread_.Run(std::bind_front(listener, std::move(notice)));
}

void HouseMediation::ReportImpression(AdFormat format, const std::string& unit) {
  Notify(format, {kImpression, unit});
  if (!impression_listener_) return;
  // The earnings are passed as text, and for a thousand impressions: "4" makes 0.004 dollars for
  // this one.
  const Json impression{
      {kUnitId, unit}, {kEcpm, kPretendedEcpm}, {kSourceName, "House"}, {kIsBidding, false}};
  thread_.Run([listener = impression_listener_, impression] { listener(impression); });
}

}  // namespace glamlet
