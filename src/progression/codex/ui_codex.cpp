/*
 * Lays the pages side by side in one strip and slides it by a page width per turn. SetShow adds
 * and fills the pages and may start the tutorial hand; the arrows and OnChangeNextPage all go
 * through TurnPage. currentIndex has to agree with the strip's position, so TurnPage changes both.
 */
#include "progression/codex/ui_codex.h"

#include "foundation/prelude.h"
#include "progression/codex/ui_codex_item.h"
#include "progression/guide/ui_guide_mask.h"
#include "progression/main/ui_main.h"
#include "wardrobe/player/player_data.h"

namespace glamlet {
namespace {

constexpr float kPageWidth = 933;
constexpr float kTurnSeconds = 0.3f;
constexpr float kCloseSeconds = 0.33f;

const std::vector<CollectionExcelItem>& Pages() {
  return GlobalExcelData::collectionExcelData->items;
}

// This is -1 when the table is empty, so the loops over the pages then do nothing.
int LastPage() { return static_cast<int>(Pages().size()) - 1; }

bool GuideIsAt(int progress) {
  return PlayerData::guideindex == progress && PlayerData::Diamond >= kGuideSuitDiamonds;
}

}  // namespace

void UiCodex::Init(Object& obj) {
  Panel::Init(obj);
  dimonditem.Init(*Find("bg/CoinItem"));
  dimonditem.Follow(CoinType::kDiamonds);
  cupdiitem.Init(*Find("bg/CupCoinItem"));
  showViewCont = Find("bg/showViewNode/showViewMask/count");
  titleName = Find<Text>("bg/titleNode/name");
  pageTxt = Find<Text>("bg/showViewNode/pageNode/pageTxt");
  leftBtn = Find<Button>("bg/showViewNode/leftBtn");
  rightBtn = Find<Button>("bg/showViewNode/rightBtn");
  leftBtn->OnClick(this, &UiCodex::OnLeftBtnClick);
  rightBtn->OnClick(this, &UiCodex::OnRightBtnClick);
  Find<Button>("bg/closeBtn")->OnClick(this, &UiCodex::ClickHide);
}

void UiCodex::SetShow() {
  Show();
  cupdiitem.SetItem(CoinType::kTrophies);
  // Adds just the pages still missing: with 5 rows and 3 children, two more are loaded.
  while (showViewCont->child_count() <= LastPage()) {
    UiManager::_instance->LoadItem(AssetsPath::UiCodexItem, showViewCont)->Add<UiCodexItem>();
  }
  UpdateItem();
  isright = true;
  UpdatePageShow();
  if (GuideIsAt(kGuideBookOpened)) UiGuideMask::Ins().SetShow(GuideStep::kNextPage);
}

void UiCodex::UpdateItem() {
  for (int i = 0; i <= LastPage(); ++i) {
    showViewCont->child(i)->Get<UiCodexItem>()->Init(Pages()[i]);
  }
}

Ref<UiCodexItem> UiCodex::CurrentPage() const {
  return showViewCont->child(currentIndex)->Get<UiCodexItem>();
}

void UiCodex::UpdatePageShow() {
  titleName->SetTerm(Pages().at(currentIndex).Name);
  pageTxt->SetText(fmt::format("{}/{}", currentIndex + 1, Pages().size()));
  leftBtn->SetActive(currentIndex > 0);
  rightBtn->SetActive(currentIndex < LastPage());
}

void UiCodex::OnLeftBtnClick() { StartRoutine(TurnPage(-1)); }

void UiCodex::OnRightBtnClick() {
  // Set before the turn starts, because TurnPage checks for this mark when the slide has ended.
  if (PlayerData::guideindex == kGuideBookOpened) PlayerData::guideindex = kGuidePageTurned;
  StartRoutine(TurnPage(1));
}

void UiCodex::OnChangeNextPage() {
  if (LastPage() < 1) return;
  // With three pages, repeated calls visit 0, 1, 2, 1, 0. The direction flips at an end before it
  // is used, so the index stays in range.
  if (currentIndex == LastPage()) isright = false;
  if (currentIndex == 0) isright = true;
  isright ? OnRightBtnClick() : OnLeftBtnClick();
}

Routine UiCodex::TurnPage(int step) {
  UiGuideMask::Ins().Hide();
  CurrentPage()->OnStopTween();
  currentIndex += step;
  // The index has already moved on, so a second tap during the slide would start another turn from
  // a page not yet in view.
  for (const Ref<Button>& arrow : {leftBtn, rightBtn}) arrow->SetInteractable(false);
  co_await MoveBy(showViewCont, Vec2(-step * kPageWidth, 0), kTurnSeconds);
  for (const Ref<Button>& arrow : {leftBtn, rightBtn}) arrow->SetInteractable(true);
  UpdatePageShow();

  if (step > 0 && GuideIsAt(kGuidePageTurned)) {
    UiGuideMask::Ins().SetShow(GuideStep::kFirstSuit);
    // The tutorial counts as finished once the hand is shown, whether or not she taps the suit.
    PlayerData::guideindex = kGuideFinished;
  }
}

void UiCodex::ClickHide() {
  _obj->Get<Animator>()->Play("UiCodexClose");
  CurrentPage()->object().Get<Animator>()->Play("UiCodexItemClose");
  if (GameOnlyTime::_instance->gametypeid == GameMode::kHome) UiMain::Ins().ShowUi();
  // Hiding waits so that the closing animations started above can be seen.
  Timer::SetTimeout(kCloseSeconds, this, [this] {
    UiGuideMask::Ins().Hide();
    Hide();
  });
}

}  // namespace glamlet
