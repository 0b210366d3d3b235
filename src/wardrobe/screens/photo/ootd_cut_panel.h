// The last step of the outfit of the day: a pose, and the photo that enters today's contest.
// The dressing room waits underneath.
#pragma once

#include "foundation/ui/panel.h"
#include "wardrobe/dress/dress_assets_path.h"
#include "wardrobe/screens/photo/ootd_save_image_item.h"
#include "wardrobe/screens/photo/pose_chooser.h"
#include "wardrobe/screens/photo/shutter.h"

namespace glamlet {

class OOTDCutPanel : public Panel<OOTDCutPanel> {
 public:
  static constexpr auto LoadPath = DressAssetsPath::OOTDCutPanel;

  void Init(Object& obj) override;
  void SetShow();

  void ShowUI(TexturePtr texture) { saveImage.SetItem(std::move(texture)); }
  void SetDefaultPos() { poses_.Clear(); }

 private:
  void CutCallBack();
  // Back to the dressing room.
  void CloseCallBack() { PlayEndAni(); }
  void PlayEndAni();
  // On to the main screen, in her own look.
  void EnterContest();
  void ReturnToMain();

  Ref<Button> closeBtn;
  PoseChooser poses_;
  Shutter shutter_;
  OOTDSaveImageItem saveImage{poses_, [this] { EnterContest(); }};
};

}  // namespace glamlet
