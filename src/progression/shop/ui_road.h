// The road to fame: ten suits that fall due as the player's fans grow, climbing from the bottom.
#pragma once

#include <array>

#include "foundation/ui/panel.h"
#include "foundation/ui/ui_item_base.h"
#include "progression/shop/road_rules.h"
#include "progression/shop/window_rows.h"

namespace glamlet {

class Button;
class Image;

class UiRoad : public Panel<UiRoad> {
 public:
  static constexpr auto LoadPath = AssetsPath::UiRoad;
  static constexpr int kNoNewStage = -1;

  void Init(Object& obj) override;
  // Shows stage `needid`, counted from 1, falling due. With no new stage, it hands over every suit
  // that is due at once.
  void SetShow(int needid);

 private:
  class RoadItem : public UiItemBase {
   public:
    void Init(Object& obj) override;

    void SetItem(StageState type, int number, int suit, int neednub);
    // Changes its state behind a wipe.
    void SetItemByType(StageState type);

   private:
    void ShowState(StageState type);
    SpritePtr Banner(StageState type) const;
    void PlayAni();
    void ClickGet();
    void ClcikDress();

    Ref<Button> bt_get;
    Ref<Button> bt_dress;
    int id = 0;  // The stage's number.
    int peopleid = 0;
  };

  void ShowStages(int needid);
  Routine PlayFallingDue(int needid, float progress);
  void ClickHide();

  std::array<RoadItem, kRoadStages> roadItems;
  Ref<Object> border;
  Ref<Object> moveroot;
  Ref<Image> slin;        // The bar,
  float lastslfloat = 0;  // and what it last showed.
};

}  // namespace glamlet
