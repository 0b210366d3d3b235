/*
 * Fills a result screen and pays out what it offers. Init looks up the parts that the other
 * methods use, so it comes first, before OnCollect too. The amount isn't stored here: the panel
 * keeps what OfferDiamonds returns and hands it back to PayOut.
 */
#include "modes/shared/result_layout.h"

#include "foundation/prelude.h"
#include "foundation/ui/click_par.h"
#include "modes/shared/figures.h"
#include "wardrobe/avatar/moves.h"
#include "wardrobe/player/player_data.h"

namespace glamlet {
namespace {

constexpr Vec2 kPodium{0, -540};
constexpr float kDressedScale = 0.6f;
constexpr float kFireworkGapSeconds = 0.3f;

}  // namespace

void ResultLayout::Init(Object& obj) {
  UiItemBase::Init(obj);
  dimonditem.Init(*Find("CoinItem"));
  dimonditem.Follow(CoinType::kDiamonds);
  effectroot = Find("effectroot");
  rewards_ = Find("Rewards");
  collect_ = Find<Button>("Bt_Collect");
  // A tap disables the button, and nothing here enables it again, so one result is collected once.
  collect_->OnClick(this, [this] { collect_->SetInteractable(false); });
}

SpinePeoPleItem& ResultLayout::ShowFigure(int person, float scale, int default_move) {
  return ShowPerson(m_SpinePeoPleItem, *Find("PoepleRoot"), person, {kPodium, scale}, default_move);
}

SpinePeoPleItem& ResultLayout::ShowDressed(int person, std::span<const int> items) {
  SpinePeoPleItem& figure = ShowFigure(person, kDressedScale, kMoveIdle);
  for (const int item : items) {
    if (item != kNoItem) figure.TakeOn(item, true);
  }
  return figure;
}

void ResultLayout::OfferFans(int fans) { Offer("Fans", fmt::format("+{}", fans)); }

void ResultLayout::OfferTrophies(int trophies) {
  const std::string cup =
      fmt::format("{}big_trophy_{}", AssetsPath::RankPath, PlayerData::TrophyCupLev);
  // Offer returns the reward's object, so the cup can go on the same item.
  Offer("Trophy", std::to_string(trophies))
      ->Find<Image>("icon")
      ->SetSprite(UiManager::_instance->LoadSprite(cup));
}

int ResultLayout::OfferDiamonds(int earned) {
  Offer("Diamonds", fmt::format("+{}", earned));
  // The reward line shows the plain amount and the button the product: 100 earned gives "+100"
  // there and 300 here.
  const int amount = earned * kCollectFactor;
  collect_->Find<Text>("amount")->SetNumber(amount);
  return amount;
}

Vec2 ResultLayout::DiamondsWorldPos() const {
  return rewards_->Find("Diamonds/value")->world_position();
}

void ResultLayout::HideOffer() {
  rewards_->SetActive(false);
  collect_->SetActive(false);
}

void ResultLayout::PayOut(int diamonds, Action then, const std::string& source) {
  // The amount goes in negated, so 300 to pay is passed as -300.
  ClickPar::Ins().ShowCoinAni(collect_->object().world_position(),
                              dimonditem.icon->object().world_position(), -diamonds,
                              std::move(then), source);
}

Routine ResultLayout::Celebrate() {
  const std::vector<Ref<Object>> effectitem = effectroot->Children();
  // Each is switched off before the root comes on, or they would all go off together; then they
  // start at 0, 0.3 and 0.6 seconds.
  for (const Ref<Object>& firework : effectitem) firework->SetActive(false);
  effectroot->SetActive(true);
  for (const Ref<Object>& firework : effectitem) {
    firework->SetActive(true);
    co_await Seconds(kFireworkGapSeconds);
  }
}

Ref<Object> ResultLayout::Offer(const std::string& reward, const std::string& amount) {
  const Ref<Object> item = rewards_->Find(reward);
  item->SetActive(true);
  item->Find<Text>("value")->SetText(amount);
  return item;
}

}  // namespace glamlet
