// The town map, on which the customer of the current order waits at one of ten spots.
#pragma once

#include <array>

#include "foundation/ui/panel.h"
#include "foundation/ui/ui_item_base.h"
#include "modes/order/order_rules.h"

namespace glamlet {

class Animator;
class Button;
class Image;
class ScrollView;
class SkeletonGraphic;

class UiOrder : public Panel<UiOrder> {
 public:
  static constexpr auto LoadPath = AssetsPath::UiOrder;

  // The way in from another screen, for the close action of a LoadSpinePanel.
  static void Enter();

  void Init(Object& obj) override;
  // With `needani` the map glides to the customer.
  void SetShow(bool needani);

 private:
  class OrderPeopleItem : public UiItemBase {
   public:
    void Init(Object& obj) override;

    // Empties the spot.
    void InitPeople();
    void SetOrder(const OrderMapExcelItem& row, int OrderMapIndex);
    void ClickOwn();
    bool has_customer() const;

   private:
    void ShowCustomer(bool shown);

    Ref<Image> Poeple;
    Ref<Object> Tip;
    Ref<Object> border;
    Ref<Animator> animator;
    Ref<SkeletonGraphic> beacon_;
    Ref<Button> ClickSelf;
    int ordercaseid = 0;  // Her "OrderLevel" row,
    int talkidto = 0;     // the term of her request
    int PeopleId = 0;     // and her "People" row.
  };

  void SetOderItem(bool needani);
  void OnDrag();
  void ClickStart();
  void ClickClose();
  void ReturnToMain();

  Ref<Button> Bt_Close;
  Ref<Button> Bt_Start;
  Ref<ScrollView> scroll_view_;
  Ref<Object> Content;
  std::array<OrderPeopleItem, kOrderSpotCount> orderPeopleItems;
  float addscale = 1;
};

}  // namespace glamlet
