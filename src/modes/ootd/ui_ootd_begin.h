// The pop-up of the outfit of the day. It has a face for each stage of the contest: an invitation,
// a request to wait, and from the evening on the result, whose closing pays the rewards.
#pragma once

#include <array>

#include "foundation/ui/panel.h"
#include "modes/ootd/ootd_rules.h"
#include "progression/league/rank_row.h"

namespace glamlet {

class Animator;

class UiOotdBegin : public Panel<UiOotdBegin> {
 public:
  static constexpr auto LoadPath = AssetsPath::UiOotdBegin;

  class OOtdRankItem : public RankRow {
   public:
    void Init(Object& obj) override;
    // A record without a place hides the row.
    void SetItem(const RankPeople& rankPeople) override;
  };

  void Init(Object& obj) override;
  void SetShow();
  void SetEndRoot();

  void ClickStart();
  void ClickClose();

 private:
  Ref<Object> Face() const;
  void PlayFace(std::string_view motion);
  void PayRewards();

  Ref<Object> StartRoot;
  Ref<Object> WaittRoot;
  Ref<Object> EndRoot;
  Ref<Text> Headtext;
  Ref<Text> BeginVal;
  Ref<Text> WaitVal;
  Ref<Image> BeginCenter;
  Ref<Image> WaitCenter;
  Ref<Text> EndSorce1;  // Her score,
  Ref<Text> EndSorce2;  // the fans
  Ref<Text> EndSorce3;  // and the diamonds.
  Ref<Image> EndMap;    // Her photo.
  std::array<OOtdRankItem, OotdResult::kRows> oOtdRankItems;
  Ref<Animator> panelAnim;
  bool clickhide = false;
  // Fixed when the pop-up opens, so that it never pays for a result that it has not shown.
  OotdStage stage_ = OotdStage::kOpen;
};

}  // namespace glamlet
