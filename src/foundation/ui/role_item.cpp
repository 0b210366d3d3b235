/*
 * Fills a head card with given values, a made-up rival or the player. Each way ends in the
 * three-argument SetItem, which stores the values and draws them.
 */
#include "foundation/ui/role_item.h"

#include <algorithm>

#include "foundation/prelude.h"
#include "foundation/tables/cells.h"
#include "foundation/ui/head_sprite.h"
#include "wardrobe/player/player_data.h"

namespace glamlet {
namespace {

constexpr int kRivalHeads = 12;

// The last row also serves a player who has outgrown them all.
int DrawRivalsLead(int players_fans) {
  // Takes the first row, in table order, whose Fans exceed the player's. With rows of 100 and 500,
  // a player with 100 fans gets the row of 500, and so does one with 500, as the last row. The
  // table must not be empty.
  const auto& rows = GlobalExcelData::randomFansExcelData->items;
  const auto above =
      std::ranges::find_if(rows, [&](const auto& row) { return row.Fans > players_fans; });
  const auto& row = above == rows.end() ? rows.at(rows.size() - 1) : *above;
  const std::vector<int> range = Cells::Ints(row.Values);
  return Random::Range(range.at(0), range.at(1));
}

}  // namespace

void RoleItem::Init(Object& obj) {
  UiItemBase::Init(obj);
  head = Find<Image>("head");
  txt_name = Find<Text>("headbg/textname");
  fanitem.Init(*Find("headbg/CoinItem"));
}

void RoleItem::SetItem(std::string m_name, int m_fans, int m_iconid) {
  name = std::move(m_name);
  fans = m_fans;
  iconindex = m_iconid;
  txt_name->SetText(name);
  fanitem.SetItem(CoinType::kFans, false, fans);
  head->SetSprite(HeadSprite(iconindex));
}

void RoleItem::SetItem() {
  // Name, lead and icon are drawn in this order.
  std::string rival = RandomName();
  const int rivals_fans = PlayerData::Fans + DrawRivalsLead(PlayerData::Fans);
  SetItem(std::move(rival), rivals_fans, Random::Range(1, kRivalHeads + 1));
}

void RoleItem::FollowPlayer(bool count_up) {
  SetItem(PlayerData::name, PlayerData::Fans, PlayerData::iconindex);
  // Follows after SetItem, which has set the counter to a fixed number.
  fanitem.Follow(CoinType::kFans, count_up);
}

}  // namespace glamlet
