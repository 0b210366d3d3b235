// The reward of the daily vote, to collect or to double with an advert. Either ends today's vote.
#pragma once

#include "foundation/ui/coin_item.h"
#include "foundation/ui/panel.h"

namespace glamlet {

class UiDailyEnd : public Panel<UiDailyEnd> {
 public:
  static constexpr auto LoadPath = AssetsPath::UiDailyEnd;

  void Init(Object& obj) override;
  // Takes the number of right answers.
  void SetShow(int nub);
  void Hide() override;

  void ClickGet();
  void ClickAd();

 private:
  void Pay(int diamonds);
  void EndVote();

  Ref<Text> TextReward;
  CoinItem dimonditem;
  int reward = 0;
  bool paid_ = false;
  Action mark_voted_;
};

}  // namespace glamlet
