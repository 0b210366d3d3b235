// Offers the item that she is trying on for diamonds or an advert. Declining takes it off again.
// No screen opens it yet.
#pragma once

#include <optional>

#include "foundation/ui/panel.h"
#include "wardrobe/avatar/image_item.h"
#include "wardrobe/dress/dress_assets_path.h"
#include "wardrobe/dress/look.h"

namespace glamlet {

class Button;
struct DressUpExcelItem;

class AffirmPanel : public Panel<AffirmPanel, WhenHidden::kKept> {
 public:
  static constexpr auto LoadPath = DressAssetsPath::AffirmPanel;

  void Init(Object& obj) override;
  // `look` is what she wore before trying the item on.
  void SetShow(int dressID, const Look& look);
  void Hide() override;

 private:
  void ShowPrice();
  void SlideTo(float y, Action arrived);

  void GoldCallBack();
  void VideoCallBack();
  void RewardCallBack(int item);
  void CloseCallBack();
  void PlayEndAni();

  Look OldDic;
  const DressUpExcelItem* dressData = nullptr;
  Ref<Button> goldBtn;
  std::optional<ImageItem> thumb_;  // The piece on offer, on its card.
  Ref<Object> mb;
  Ref<Object> sheet_;
  float height = 0;  // Of the canvas.
};

}  // namespace glamlet
