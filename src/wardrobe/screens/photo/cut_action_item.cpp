/*
 * Shows one pose as a picture to tap, and lights its check when the chosen move is its own.
 */
#include "wardrobe/screens/photo/cut_action_item.h"

#include "foundation/prelude.h"

namespace glamlet {

CutActionItem::CutActionItem(Object& ts, int move, Action ClickCallBack)
    : check(ts.Find<CanvasGroup>("check")), action(move) {
  Init(ts);
  // The picture goes by the row's ImgID, so moves may share one.
  const int picture = GlobalExcelData::moveAnimeExcelData->Require(action).ImgID;
  Find<Image>("spr")->SetSprite(
      UiManager::_instance->LoadSprite(AssetsPath::PoseItemPath + std::to_string(picture)));
  ts.Get<Button>()->OnClick(this, std::move(ClickCallBack));
}

void CutActionItem::Mark(int chosen_move) { check->SetAlpha(chosen_move == action ? 1 : 0); }

}  // namespace glamlet
