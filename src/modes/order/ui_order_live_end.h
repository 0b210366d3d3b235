// The result of an order: its stars, the customer in her new outfit, and the diamonds to collect.
// Collecting moves on to the next order and returns to the map.
#pragma once

#include <array>
#include <span>

#include "foundation/ui/panel.h"
#include "modes/order/order_rules.h"
#include "modes/shared/result_layout.h"

namespace glamlet {

class UiOrderLiveEnd : public Panel<UiOrderLiveEnd> {
 public:
  static constexpr auto LoadPath = AssetsPath::UiOrderLiveEnd;

  void Init(Object& obj) override;
  // Takes the stars, the customer, the item picked in each step and the "OrderLevel" row.
  void SetShow(int star, int roleid, std::span<const int> dresss, int curcase);

 private:
  Routine playheartani() { return layout_.Celebrate(); }
  void Collect();
  void ReturnToMap();

  ResultLayout layout_;
  std::array<Ref<Object>, kOrderStarCount> stararr;
  int addnub = 0;  // The diamonds that collecting pays.
  Action count_order_;
};

}  // namespace glamlet
