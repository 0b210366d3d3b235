/*
 * Shows one background, with a mark if it is still locked, and answers a tap by choosing it or by
 * playing an advert first. The mark's visibility is the only record of the lock that the cell
 * keeps, so a tap reads it from there.
 */
#include "wardrobe/screens/photo/cut_bg_item.h"

#include "foundation/app/game_main_manager.h"
#include "foundation/prelude.h"
#include "services/ads/ads_controller.h"
#include "wardrobe/dress/dress_assets_path.h"

namespace glamlet {
namespace {

constexpr int kUnlockedByAdvert = 1;
constexpr char kAdvertPlacement[] = "拍照背景解锁";

}  // namespace

CutBgItem::CutBgItem(Object& ts, const BackImgExcelItem& row, Action choose)
    : check(ts.Find<CanvasGroup>("check")),
      adNode(ts.Find("adNode")),
      bgID(row.id),
      choose_(std::move(choose)) {
  Init(ts);
  Find<Image>("spr")->SetSprite(UiManager::_instance->LoadSprite(
      fmt::format("{}{}/{}", DressAssetsPath::thumb, DressAssetsPath::CutUI, bgID)));
  adNode->SetActive(row.UnlockType == kUnlockedByAdvert &&
                    !GameMainManager::Instance().IsBgUnlock(bgID));
  Find<Button>("bg")->OnClick(this, &CutBgItem::ClickCallBack);
}

void CutBgItem::Mark(int chosen_id) { check->SetAlpha(chosen_id == bgID ? 1 : 0); }

void CutBgItem::ClickCallBack() {
  if (!adNode->active()) return choose_();
  // The background is hers even if the screen has closed by the time the advert pays.
  const auto grant = [id = bgID, cell = Ref(*this)] {
    GameMainManager::Instance().UnlockBg(id);
    // The cell may be gone by now, which is why the id was copied into the lambda.
    if (!cell) return;
    // With the mark hidden, later taps go straight to `choose_`.
    cell->adNode->SetActive(false);
    cell->choose_();
  };
  AdsController::PlayRewardAd(grant, kAdvertPlacement);
}

}  // namespace glamlet
