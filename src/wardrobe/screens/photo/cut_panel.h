// The photo screen: the player picks a pose and a background, and takes pictures of her character.
// The dressing room waits underneath.
#pragma once

#include <deque>

#include "foundation/ui/panel.h"
#include "wardrobe/dress/dress_assets_path.h"
#include "wardrobe/screens/photo/cut_bg_item.h"
#include "wardrobe/screens/photo/pose_chooser.h"
#include "wardrobe/screens/photo/save_image_item.h"
#include "wardrobe/screens/photo/shutter.h"

namespace glamlet {

class CutPanel : public Panel<CutPanel> {
 public:
  static constexpr auto LoadPath = DressAssetsPath::CutPanel;

  void Init(Object& obj) override;
  void SetShow();

  void ShowUI(TexturePtr texture) { saveImage.SetItem(std::move(texture)); }
  // Clears both choices.
  void SetDefaultPos();

 private:
  static constexpr int kNoBackground = 0;

  void InitItem();
  void ChooseBackground(int id);
  void MarkBackground(int id);
  void CutCallBack();
  void CloseCallBack() { PlayEndAni(); }
  void PlayEndAni();

  Ref<Button> closeBtn;
  PoseChooser poses_;
  std::deque<CutBgItem> bgArr;
  int bgID = kNoBackground;
  Shutter shutter_;
  SaveImageItem saveImage;
};

}  // namespace glamlet
