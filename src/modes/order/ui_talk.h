// The dialogue over the order map: the customer, on the right, makes her request, and the player,
// on the left, accepts or refuses it.
#pragma once

#include <optional>

#include "foundation/ui/panel.h"
#include "wardrobe/avatar/spine_peo_ple_item.h"

namespace glamlet {

class Animator;
class Button;
class Text;

class UiTalk : public Panel<UiTalk> {
 public:
  static constexpr auto LoadPath = AssetsPath::UiTalk;

  void Init(Object& obj) override;
  // Takes the customer's "People" row, the term of her request and its "OrderLevel" row.
  void SetShow(int people, int talkid, int ordercaselevel);

 private:
  void SetRight(int people, int talkid);
  void ClickNext();
  void SetLeft();
  void ShowAnswers(bool shown);
  void ClickYes();
  void ClickNo();
  void SkipToNextOrder();

  Ref<Animator> animator_;
  Ref<Object> talkright, talkleft;
  Ref<Object> peoplerightroot, peopleleftroot;
  Ref<Text> nameright, nameleft;
  Ref<Text> valright, valleft;
  Ref<Button> bt_next, bt_yes, bt_no;
  std::optional<SpinePeoPleItem> peopleright, peopleleft;
  int curordercaselevel = 0;
  bool answered_ = false;  // The dialogue lingers after its one answer.
};

}  // namespace glamlet
