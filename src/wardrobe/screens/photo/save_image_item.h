// The preview of the free photo screen.
#pragma once

#include "wardrobe/screens/photo/photo_preview.h"

namespace glamlet {

class SaveImageItem : public PhotoPreview {
 public:
  SaveImageItem();

  // Leaves the photo screen. Only until a preview has been saved or closed.
  Action backCall;

 private:
  void SavePhoto() override;
  void BackCallBack() override;
  void CloseCallBack() override;
};

}  // namespace glamlet
