// What lies over the picture whenever she is on air: her head card, the diamonds and the level's
// theme. While it lives, each step of the comment ticker wins her a few fans. It wraps the root of
// a panel whose template includes solo/stream_hud.
#pragma once

#include <string_view>

#include "foundation/ui/role_item.h"

namespace glamlet {

class CanvasGroup;

class StreamHud : public UiItemBase {
 public:
  // `head_card` is the name that the panel gives that child.
  explicit StreamHud(std::string_view head_card) : head_card_(head_card) {}

  void Init(Object& obj) override;

  CoinItem coinItem;
  RoleItem fansItem;

 private:
  void AddFans();

  const std::string head_card_;
  Ref<CanvasGroup> arrow;
};

}  // namespace glamlet
