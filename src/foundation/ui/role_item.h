// A person's head card: her icon, her name and her fans. Its template part is parts/head_card.
//
//   roleItem.Init(*Find("RoleItem"));
//   roleItem.FollowPlayer();
#pragma once

#include <string>

#include "foundation/ui/coin_item.h"

namespace glamlet {

class RoleItem : public UiItemBase {
 public:
  RoleItem() = default;
  explicit RoleItem(Object& ts) { RoleItem::Init(ts); }

  void Init(Object& obj) override;

  void SetItem(std::string m_name, int m_fans, int m_iconid);
  // Makes up a rival for the player, with a few more fans than she has.
  void SetItem();
  // Shows the player as she is now, and keeps her fans up to date. A screen calls this once, and
  // SetItem when her name or icon has changed.
  void FollowPlayer(bool count_up = false);

  Ref<Image> head;
  CoinItem fanitem;
  // As SetItem was last given them.
  std::string name;
  int fans = 0;
  int iconindex = 0;

 private:
  Ref<Text> txt_name;
};

}  // namespace glamlet
