// Plays an accepted order: the customer is dressed in six steps of three cards, reacts to each
// pick, and strikes a last pose for the stars earned.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "foundation/ui/panel.h"
#include "modes/order/order_pk_data.h"
#include "modes/order/order_rules.h"
#include "modes/order/order_type_item.h"
#include "modes/shared/option_strip.h"
#include "wardrobe/avatar/spine_peo_ple_item.h"

namespace glamlet {

class Animator;
class Button;
class Image;
class Text;

class UiOrderLive : public Panel<UiOrderLive> {
 public:
  static constexpr auto LoadPath = AssetsPath::UiOrderLive;

  void Init(Object& obj) override;
  // Starts that "OrderLevel" row.
  void SetShow(int Case);
  // Tries the card's piece on her.
  void SetChooseIndex(int index);

 private:
  void InitData();
  void PKGameBegin(int PKDataIndex);
  void OfferNext(bool offered);

  void ClickNext();
  void ReportPick(int item) const;
  void ShowTotal();
  void React(int card_score);

  void Finish();
  void FillScoreBar();
  void StrikePose(int move);
  void ShowResult();

  Ref<Animator> animator_;
  std::optional<SpinePeoPleItem> PeopleOwn;
  Ref<SkeletonGraphic> emoji;
  OptionStrip ChooseRoot;
  Ref<Object> HeadRoot;
  Ref<Text> headtext;
  std::array<OrderTypeItem, kOrderStepCount> orderTypeItems;
  std::array<Ref<Object>, kOrderStarCount> stararr;
  Ref<Image> slin;      // The score bar,
  Ref<Object> effctpk;  // and the sparkle at its tip.
  Ref<Animator> score_box_;
  Ref<Text> TxtSource;
  Ref<Button> Bt_Next;
  Ref<Object> Bt_NextGray;

  int curcase = 0;
  std::optional<OrderPkData> pkData;
  int stepindex = 0;
  Cards CurStepDress{}, CurAdDress{}, CurSource{};  // This step's items, locks and scores.
  int CurChooseIndex = kNoPick;
  bool confirmed_ = false;  // From the tap on next until the following step opens.
  int OwnSource = 0;        // The total so far.
  std::vector<int> OwnChooseDress;
};

}  // namespace glamlet
