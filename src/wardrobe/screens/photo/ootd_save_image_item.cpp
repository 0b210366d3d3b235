/*
 * Ends the preview of the contest photo: SavePhoto reports the day and pose, starts the write and
 * goes on to BackCallBack, which closeBtn reaches directly, with no report and no write.
 */
#include "wardrobe/screens/photo/ootd_save_image_item.h"

#include "engine/ui/button.h"
#include "services/analytics/analytics_controller_client.h"
#include "wardrobe/dress/dress_data.h"
#include "wardrobe/screens/photo/pose_chooser.h"

namespace glamlet {
namespace {

constexpr float kEntryPictureY = -128;

}  // namespace

OOTDSaveImageItem::OOTDSaveImageItem(const PoseChooser& poses, Action on_finish)
    : PhotoPreview(kEntryPictureY), poses_(poses), on_finish_(std::move(on_finish)) {}

void OOTDSaveImageItem::SavePhoto() {
  const int day = DressData::TodaysRow();
  AnalyticsControllerClient::AnalyticsGameProgress("photo_complete", day);
  // chosen() is -1 if no pose has been tapped since the panel opened.
  AnalyticsControllerClient::AnalyticsGameEnd("OOTD", day, poses_.chosen(), 0);
  SaveAs(GardenTool::TodaysPhotoName(), NameClash::kReplace);
  BackCallBack();
}

void OOTDSaveImageItem::BackCallBack() {
  saveBtn->SetActive(false);
  backBtn->SetActive(false);
  Find("bg/CloseText0")->SetActive(true);
  Find("bg/CloseText1")->SetActive(true);
  on_finish_();
}

}  // namespace glamlet
