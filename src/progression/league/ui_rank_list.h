// The league: a podium, a list of the other places, and the time left today. After a won show it
// plays the settlement, in which the player's row is lifted from her old place to her new one.
#pragma once

#include <array>
#include <string>

#include "foundation/ui/panel.h"
#include "progression/league/rank_item.h"

namespace glamlet {

class Animator;
class CanvasGroup;

class UiRankList : public Panel<UiRankList> {
 public:
  static constexpr auto LoadPath = AssetsPath::UiRank;

  void Init(Object& obj) override;
  void SetShow();
  // Plays the closing animation first.
  void Hide() override;
  void OnClickClose();

  // The time left to midnight, as "13:59:30".
  static std::string GetCurTime();

 private:
  static constexpr int kLeagues = 4;
  static constexpr int kPodiumPlaces = RankRow::kMedalPlaces;
  static constexpr int kPlaces = 100;

  void OnDisable() override { countdown_.Kill(); }

  void BuildRows();
  void UpdateItem();
  void StartCountdown();
  void SetContentPos();
  RankItem& RowAt(int place);
  // The content's position that shows a place, as nearly as the list's ends allow.
  float ScrollFor(int place) const;
  void JumpTo(int place);

  // The settlement.
  void Settle(int from, int to);
  void TakePodium(int place);
  void LiftRow(int from, int to);
  void CarryRow(int to);
  void SetRowDown(int from, int to);
  void EndSettlement();

  std::array<RankItem, kPodiumPlaces> FirstRank;
  std::array<RankItem, kPlaces - kPodiumPlaces> rankItems;
  RankItem AniRank;  // Stands in for her row while that moves.
  Ref<Image> UpBg;
  std::array<Ref<Object>, kLeagues> RankCurCup;
  Ref<Text> RankText;
  Ref<Image> TimeBg;
  Ref<Text> LastTime;
  Ref<Object> Content;
  Ref<CanvasGroup> list_;
  Ref<Animator> animator_;
  Tween countdown_;
  Tween settlement_;
  Tween leaving_;
};

}  // namespace glamlet
