// The versus show. The player and a rival are dressed side by side in timed steps of three cards;
// then each faces the judges (ui_live_judging.cpp), and the result opens on top.
#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "foundation/ui/panel.h"
#include "modes/pk/pk_rules.h"
#include "modes/pk/sorce_item.h"
#include "modes/shared/option_strip.h"
#include "wardrobe/avatar/spine_peo_ple_item.h"

namespace glamlet {

class Animator;
enum class Speaker;

class UiLive : public Panel<UiLive> {
 public:
  static constexpr auto LoadPath = AssetsPath::UiLive;

  void Init(Object& obj) override;
  // Starts the show of that "PKLevel" row.
  void SetShow(int Case);
  void InitData();

  bool pick_is_final() const { return isaply; }
  // The player tries a card on, and makes her pick final.
  void SetChooseIndex(int index);
  void ApplyPick();
  // The rival's pick.
  void SetOhter(int index);
  // Deals the step again with other cards, for a rewarded advert.
  void ClickNewChoose();

 private:
  static constexpr float kStageScale = 0.6f;
  static constexpr float kStageY = -480;

  // The steps.
  Routine PlayCase();
  Routine PKGameBegin(int PKDataIndex);
  void OpenStep(int step);
  void StartTimer();
  Routine PlayRivalsTurn();
  Routine CloseStep();
  Tween CloseStrip();
  void ScorePick();
  void TryOn(int index);
  void PlayEffctfontAni();
  void DealAgain();

  // The judging.
  Routine Judge();
  void StepForward(SpinePeoPleItem& figure, int speech, Speaker speaker);
  static void StepAside(SpinePeoPleItem& figure, float x);
  Routine RaiseBoards(int total, bool won);
  Routine LowerBoards();
  Routine endnext();
  void ReportWornPieces() const;

  std::optional<SpinePeoPleItem> PeopleOwn;
  std::optional<SpinePeoPleItem> PeopleOhter;
  OptionStrip ChooseRoot;
  Ref<Image> slin;       // The step's timer,
  Ref<Object> effectpk;  // and the spark that runs along it.
  Ref<Object> HeadRoot;
  Ref<Text> headtext;
  std::deque<SorceItem> sorceItems;
  Ref<Object> ownarr;    // Points the player's character out until her first pick.
  Ref<Image> effctfont;  // The audience's comment on a pick.
  Ref<Animator> animator_;

  std::optional<PkData> pkData;
  float usetime = 0;  // Of a step, in game seconds.
  int CurPkDataUseIndex = 0;
  Cards CurStepDress{}, CurAdDress{}, CurFans{}, CurSource{};  // That step of pkData.
  int CurChooseIndex = kNoPick;
  bool isaply = false;  // The pick is final: she has applied it, or the time is up.
  PkTally tally_;
  std::vector<int> OwnChooseDress;  // What she wore in each step, or kNoItem.
  Verdict iswinner = Verdict::kDraw;
};

}  // namespace glamlet
