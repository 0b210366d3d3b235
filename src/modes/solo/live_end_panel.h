// The result of the solo show. Once the player has chosen between her new look and her old one, it
// counts the show, moves on to the next level, and pays diamonds and fans.
#pragma once

#include "foundation/ui/panel.h"
#include "foundation/ui/role_item.h"
#include "modes/shared/result_layout.h"
#include "modes/solo/solo_rules.h"
#include "wardrobe/dress/dress_assets_path.h"

namespace glamlet {

class LiveEndPanel : public Panel<LiveEndPanel> {
 public:
  static constexpr auto LoadPath = DressAssetsPath::LiveEndPanel;

  void Init(Object& obj) override;
  void SetShow(const GiftCounts& prizenub);
  void Hide() override;

 private:
  enum class Outfit { kOld, kNew };

  void InitUI();
  void FlyGifts();
  void CountLandedGifts(int count);
  void Collect();
  void PayOut(int nub, Outfit outfit);
  void Leave(Outfit outfit);

  ResultLayout layout_;
  RoleItem fansItem;
  GiftCounts curprizenub{};
  int landed_gifts_ = 0;
  int addfunc = 0;  // The fans on offer.
  int addnub = 0;   // The diamonds on the collect button.
};

}  // namespace glamlet
