#include "foundation/ui/role_item.h"

#include "foundation/prelude.h"
#include "wardrobe/player/player_data.h"

namespace glamlet {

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
  head->SetSprite(
      UiManager::_instance->LoadSprite(AssetsPath::HeadSmItemPath + std::to_string(iconindex)));
}

void RoleItem::FollowPlayer(bool count_up) {
  SetItem(PlayerData::name, PlayerData::Fans, PlayerData::iconindex);
  fanitem.Follow(CoinType::kFans, count_up);
}

}  // namespace glamlet
