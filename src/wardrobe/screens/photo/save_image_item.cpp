/*
 * Saves the free photo under a UTC time stamp; saving and closeBtn just drop the preview, while
 * backBtn also runs backCall if it is still set.
 */
#include "wardrobe/screens/photo/save_image_item.h"

#include "engine/core/wall_clock.h"
#include "services/analytics/analytics_controller_client.h"

namespace glamlet {
namespace {

constexpr float kPictureY = -300;
constexpr char kNameFormat[] = "%Y%m%d%I%M%S";

}  // namespace

SaveImageItem::SaveImageItem() : PhotoPreview(kPictureY) {}

void SaveImageItem::SavePhoto() {
  AnalyticsControllerClient::AnalyticsUiClick("photo download");
  SaveAs(WallClock::UtcNow().Format(kNameFormat), NameClash::kKeepBoth);
  BackCallBack();
}

void SaveImageItem::BackCallBack() {
  backCall = nullptr;
  Hide();
}

void SaveImageItem::CloseCallBack() {
  Hide();
  if (backCall) backCall();
}

}  // namespace glamlet
