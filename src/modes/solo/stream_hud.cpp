/*
 * Fills the overlay from the current level and player data, then listens for AddFans, with which
 * the comment ticker marks each step. Each such event changes the fan count and plays the arrow on
 * the head card.
 */
#include "modes/solo/stream_hud.h"

#include "foundation/prelude.h"
#include "wardrobe/dress/dress_data.h"
#include "wardrobe/dress/dress_enum_type.h"
#include "wardrobe/dress/dress_tools.h"
#include "wardrobe/player/player_data.h"

namespace glamlet {
namespace {

constexpr int kMostFansPerComment = 3;

}  // namespace

void StreamHud::Init(Object& obj) {
  UiItemBase::Init(obj);
  coinItem.Init(*Find("coinItem"));
  coinItem.Follow(CoinType::kDiamonds);
  fansItem.Init(*Find(head_card_));
  fansItem.FollowPlayer(/*count_up=*/true);
  arrow = fansItem.object().Find<CanvasGroup>("LiveArrow");
  Find<Text>("zhutiNode/txt")->SetTerm(DressData::GetLevelItem().LanguageID);
  LumoSDK::EventCenter::AddListener(DressEnumType::AddFans, this, &StreamHud::AddFans);
}

void StreamHud::AddFans() {
  // Range leaves out its upper bound, so the + 1 makes 3 possible.
  PlayerData::CostFans(Random::Range(1, kMostFansPerComment + 1));
  DressTools::PlayArrowAni(*arrow);
}

}  // namespace glamlet
