// The flash that announces a new suit and opens its showcase. The caller unlocks the suit first:
//
//   DressData::Instance().SaveSuitID(suit);
//   GrowCutPanel::Ins().SetShow(suit);
#pragma once

#include "foundation/ui/panel.h"
#include "wardrobe/dress/dress_assets_path.h"

namespace glamlet {

class Image;

class GrowCutPanel : public Panel<GrowCutPanel> {
 public:
  static constexpr auto LoadPath = DressAssetsPath::GrowCutPanel;

  void Init(Object& obj) override;
  void SetShow(int suitID);

 private:
  Ref<Image> block;
  Ref<Object> boom;
  Ref<Object> line;
};

}  // namespace glamlet
