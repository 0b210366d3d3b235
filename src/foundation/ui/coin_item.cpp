/*
 * Shows one of the player's totals as an icon and a number. Init must come first, as it finds the
 * two parts that the other methods write to. SetItem fills both for a kind, and Follow also
 * listens for changes, which come back to SetItem through ShowChange.
 */
#include "foundation/ui/coin_item.h"

#include <cmath>

#include "foundation/prelude.h"
#include "foundation/tables/cells.h"
#include "wardrobe/player/player_data.h"

namespace glamlet {
namespace {

constexpr float kCountUpSeconds = 0.5f;

}  // namespace

void CoinItem::Init(Object& obj) {
  UiItemBase::Init(obj);
  icon = Find<Image>("icon");
  text_nub = Find<Text>("value");
}

void CoinItem::Hide() {
  UiItemBase::Hide();
  // Makes ShowChange ignore later events, which would otherwise show the counter again through
  // SetItem.
  cointype = CoinType::kHidden;
}

void CoinItem::SetItem(CoinType m_cointype, bool needani, int defaultnub) {
  EndAnim();  // Or it would write its older number over this one.
  cointype = m_cointype;
  switch (cointype) {
    case CoinType::kDiamonds:
      text_nub->SetNumber(PlayerData::Diamond);
      SetIcon(fmt::format("{}icon_diamond", AssetsPath::IconPath));
      break;
    case CoinType::kFans:
      if (needani) {
        CountUpTo(PlayerData::Fans);
      } else {
        text_nub->SetNumber(PlayerData::Fans);
      }
      if (defaultnub != kPlayersOwn) text_nub->SetNumber(defaultnub);
      SetIcon(fmt::format("{}icon_people", AssetsPath::IconPath));
      break;
    case CoinType::kTrophies:
      text_nub->SetNumber(PlayerData::Trophy);
      SetIcon(fmt::format("{}icon_trophy_{}", AssetsPath::RankPath, PlayerData::TrophyCupLev));
      break;
    case CoinType::kHidden:
      break;
  }
  Show();
}

void CoinItem::Follow(CoinType type, bool count_up) {
  // The first number appears at once even with `count_up`, which matters only for the changes that
  // follow.
  SetItem(type);
  counts_up_ = count_up;
  using LumoSDK::EventCenter;
  if (type == CoinType::kFans) {
    EventCenter::AddListener(CommonEventName::UpdateFans, this, &CoinItem::UpdateFansCallBack);
  } else {
    EventCenter::AddListener(CommonEventName::UpdateDiamond, this,
                             &CoinItem::UpdateDiamondCallBack);
  }
}

void CoinItem::ShowChange(CoinType changed) {
  if (cointype != changed) return;
  SetItem(changed, counts_up_);
  if (const auto animator = icon->object().TryGet<Animator>()) animator->Play("Bump");
}

void CoinItem::CountUpTo(int target) {
  // Counting starts from the number on screen, which may be one that an interrupted count had
  // reached.
  const double shown = Cells::Int(text_nub->text());
  tween = ValueTo(this, 0, 1, kCountUpSeconds, [this, shown, target](float amount) {
    // Halfway from 100 to 151 the value is 125.5, shown as 125. At amount 1, std::lerp gives
    // exactly `target`, so the cut loses nothing at the end.
    text_nub->SetNumber(static_cast<int>(std::lerp(shown, target, amount)));
  });
}

void CoinItem::SetIcon(const std::string& path) {
  icon->SetSprite(UiManager::_instance->LoadSprite(path));
  icon->SetNativeSize();
}

}  // namespace glamlet
