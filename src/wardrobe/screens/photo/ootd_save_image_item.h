// The preview of the outfit of the day. Saving it or closing it enters the outfit in today's
// contest; going back allows another shot.
#pragma once

#include "wardrobe/screens/photo/photo_preview.h"

namespace glamlet {

class PoseChooser;

class OOTDSaveImageItem : public PhotoPreview {
 public:
  // `on_finish` runs once the preview has put up its closing texts.
  OOTDSaveImageItem(const PoseChooser& poses, Action on_finish);

 private:
  void SavePhoto() override;
  void BackCallBack() override;
  void CloseCallBack() override { Hide(); }

  const PoseChooser& poses_;
  const Action on_finish_;
};

}  // namespace glamlet
