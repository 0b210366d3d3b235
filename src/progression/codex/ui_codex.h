// The collection book: every suit of the game, page by page. It opens over the main screen or the
// dressing room.
#pragma once

#include "foundation/ui/coin_item.h"
#include "foundation/ui/panel.h"

namespace glamlet {

class Button;
class UiCodexItem;

class UiCodex : public Panel<UiCodex> {
 public:
  static constexpr auto LoadPath = AssetsPath::UiCodex;

  void Init(Object& obj) override;
  void SetShow();
  // Fills every page anew.
  void UpdateItem();
  // Turns one page, and back the other way at either end of the book.
  void OnChangeNextPage();

  // What the tutorial points at.
  Ref<Button> rightBtn;
  Ref<Object> showViewCont;  // The pages, side by side.

 private:
  Ref<UiCodexItem> CurrentPage() const;
  void UpdatePageShow();
  // `step` is 1 or -1.
  Routine TurnPage(int step);

  void OnLeftBtnClick();
  void OnRightBtnClick();
  void ClickHide();

  CoinItem dimonditem;
  CoinItem cupdiitem;
  Ref<Button> leftBtn;
  Ref<Text> titleName;
  Ref<Text> pageTxt;
  int currentIndex = 0;
  bool isright = true;
};

}  // namespace glamlet
