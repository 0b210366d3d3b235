// Shows the picture just taken, with buttons to save it, go back and close. What those lead to is
// up to each photo screen's own preview.
#pragma once

#include <string>

#include "foundation/ui/ui_item_base.h"
#include "wardrobe/screens/photo/garden_tool.h"

namespace glamlet {

class Button;
class Image;

class PhotoPreview : public UiItemBase {
 public:
  void Init(Object& obj) override;
  void Hide() override;

  void SetItem(TexturePtr texture);

 protected:
  // `picture_y` is the picture's height in its frame on a screen of the usual shape.
  explicit PhotoPreview(float picture_y) : picture_y_(picture_y) {}

  // The handlers of saveBtn, closeBtn and backBtn.
  virtual void SavePhoto() = 0;
  virtual void BackCallBack() = 0;
  virtual void CloseCallBack() = 0;

  // Writes the picture, and then tells the player how that went.
  void SaveAs(std::string name, NameClash clash);

  Ref<Button> backBtn;
  Ref<Button> saveBtn;

 private:
  Ref<Image> spr;
  const float picture_y_;
};

}  // namespace glamlet
