// A counter of diamonds, fans or trophies. Its template part is parts/counter.
//
//   dimonditem.Init(*Find("CoinItem"));
//   dimonditem.Follow(CoinType::kDiamonds);
#pragma once

#include "engine/motion/tween.h"
#include "foundation/ui/ui_item_base.h"

namespace glamlet {

class Image;
class Text;

enum class CoinType { kHidden = -1, kDiamonds = 0, kFans = 1, kTrophies = 2 };

class CoinItem : public UiItemBase {
 public:
  static constexpr int kPlayersOwn = -1;

  CoinItem() = default;
  explicit CoinItem(Object& ts) { CoinItem::Init(ts); }

  void Init(Object& obj) override;
  void Hide() override;

  // Shows what the player has. Only fans can count up to it, or show `defaultnub` instead.
  void SetItem(CoinType m_cointype, bool needani = false, int defaultnub = kPlayersOwn);
  // Shows her diamonds or fans now, and again at each change while it still shows that kind. A
  // screen calls this once; with `count_up`, fans count up to each change.
  void Follow(CoinType type, bool count_up = false);
  void EndAnim() { tween.Kill(); }

  Ref<Image> icon;
  Ref<Text> text_nub;
  CoinType cointype = CoinType::kHidden;

 private:
  void UpdateDiamondCallBack() { ShowChange(CoinType::kDiamonds); }
  void UpdateFansCallBack() { ShowChange(CoinType::kFans); }
  void ShowChange(CoinType changed);
  void CountUpTo(int target);
  void SetIcon(const std::string& path);

  Tween tween;
  bool counts_up_ = false;
};

}  // namespace glamlet
