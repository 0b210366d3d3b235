// The daily vote: today's people come on in random pairs, and the player taps the one who is better
// dressed for the theme of the day.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "foundation/ui/panel.h"
#include "wardrobe/avatar/spine_peo_ple_item.h"

namespace glamlet {

class Animator;
class Text;

class UiDaily : public Panel<UiDaily> {
 public:
  static constexpr auto LoadPath = AssetsPath::UiDaily;
  static constexpr int kTurns = 5;

  // The mark that says whether a turn's answer was right.
  class GetItem : public UiItemBase {
   public:
    void Init(Object& obj) override;
    void SetItem(bool isget);

   private:
    Ref<Object> Get;
    Ref<Object> No;
  };

  // The label that reveals a person's score.
  class LikeItem : public UiItemBase {
   public:
    void Init(Object& obj) override;
    void SetItem(int LikeNub);

   private:
    Ref<Text> LikeText;
  };

  // The points of all that a "People" row wears, and today's bonus for each item of the theme.
  static int CheckSorce(int peopleid);

  void Init(Object& obj) override;
  void SetShow();
  // Brings on the next pair, or after the last one the reward.
  void SetCase();

  void ClickLeft() { CheckNext(true); }
  void ClickRight() { CheckNext(false); }
  void CheckNext(bool isclickleft);
  void ClickClose() { Hide(); }

 private:
  int DrawPerson();
  void NextTurn();

  std::optional<SpinePeoPleItem> PeopleLeft;
  std::optional<SpinePeoPleItem> PeopleRight;
  Ref<Object> LeftClickIcon;
  Ref<Object> RightClickIcon;
  std::array<GetItem, kTurns> getItems;
  std::array<LikeItem, 2> likeItems;  // Left, then right.
  Ref<Text> HeadText;                 // The theme.
  Ref<Text> TextCase;                 // The count of right answers.
  Ref<Animator> animator_;

  std::vector<int> PeopleArr;  // Those who have not been on yet.
  int peopelLeft = 0;
  int peopelRight = 0;
  int caseindex = 0;  // The turn, from 0.
  int BingoNub = 0;   // Right answers.
  bool canclick = true;
};

}  // namespace glamlet
