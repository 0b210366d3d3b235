// The boutique, which sells whole suits for diamonds.
#pragma once

#include <array>

#include "foundation/ui/panel.h"
#include "foundation/ui/ui_item_base.h"
#include "progression/shop/window_rows.h"

namespace glamlet {

class Button;
struct DressShopExcelItem;

class UiShop : public Panel<UiShop> {
 public:
  static constexpr auto LoadPath = AssetsPath::UiShop;
  static constexpr int kFirstNotBought = -1;

  void Init(Object& obj) override;
  void Hide() override;

  // Opens scrolled to the row of that suit.
  void SetShow(int needsetid);
  void UpdateItem();

 private:
  class ShopItem : public UiItemBase {
   public:
    void Init(Object& obj) override;
    void SetShow(const DressShopExcelItem& row);

   private:
    void ClickBuy();
    void Clicknobuy();
    void ClickDress();

    Ref<Button> bt_buy;
    Ref<Button> bt_nobuy;  // Stands in for it while she has too few diamonds.
    Ref<Button> bt_dress;
    const DressShopExcelItem* m_DressShopExcelItem = nullptr;
  };

  void ClickHide();

  Ref<Object> border;
  Ref<Object> content;
  std::array<ShopItem, kShopRows> shopItems;
};

}  // namespace glamlet
