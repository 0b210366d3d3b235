// What the results of the versus show, the solo show and an order have in common: the diamond
// counter, the figure on her podium, the rewards with their collect button, and the celebration.
// It wraps the root of a panel whose template includes parts/result.
//
//   layout_.Init(obj);
//   layout_.OnCollect(this, &UiLiveEnd::Collect);
//   ...
//   addnub = layout_.OfferDiamonds(100);
//   ...
//   layout_.PayOut(addnub, Bind(this, &UiLiveEnd::Leave), "PK");
#pragma once

#include <optional>
#include <span>
#include <string>

#include "engine/ui/button.h"
#include "foundation/ui/coin_item.h"
#include "wardrobe/avatar/spine_peo_ple_item.h"

namespace glamlet {

class ResultLayout : public UiItemBase {
 public:
  // The collect button pays this many times the diamonds that were earned.
  static constexpr int kCollectFactor = 3;

  void Init(Object& obj) override;

  // Stands that "People" row on the podium, in her own look.
  SpinePeoPleItem& ShowFigure(int person, float scale,
                              int default_move = SpinePeoPleItem::kNoAnimation);
  // The same, idle and with `items` on top. kNoItem is skipped.
  SpinePeoPleItem& ShowDressed(int person, std::span<const int> items);

  // Each shows its reward; one that is never offered stays hidden.
  void OfferFans(int fans);
  void OfferTrophies(int trophies);
  // Answers the amount that the collect button now shows.
  int OfferDiamonds(int earned);
  // For gifts that fly to the diamond reward.
  Vec2 DiamondsWorldPos() const;

  // The handler runs for the first tap only.
  template <class T, class Handler>
  void OnCollect(T* owner, Handler handler) {
    collect_->OnClick(owner, std::move(handler));
  }
  // Takes the rewards and the collect button away.
  void HideOffer();
  // Flies the diamonds from the button to the counter, and runs `then` when the last has landed.
  // `source` names the reward for analytics.
  void PayOut(int diamonds, Action then, const std::string& source);

  // Three fireworks, one after another. Start it on the panel.
  Routine Celebrate();
  void HideCelebration() { effectroot->SetActive(false); }

 private:
  Ref<Object> Offer(const std::string& reward, const std::string& amount);

  CoinItem dimonditem;
  std::optional<SpinePeoPleItem> m_SpinePeoPleItem;
  Ref<Object> effectroot;
  Ref<Object> rewards_;
  Ref<Button> collect_;
};

}  // namespace glamlet
