// The dialog that tells or asks the player something, with one or two buttons.
#pragma once

#include <string>

#include "foundation/ui/panel.h"

namespace glamlet {

class Button;
class Text;

// Which buttons the dialog has. Where there are two, the left one runs the next action.
enum class TipLayout {
  kNone = -1,
  kDeclineOrWatch = 0,
  kGotIt = 1,
  kBack = 2,
  kBackOrRetry = 3,
  kLeaveOrStay = 4,
  kClose = 5,
  kOldOrNewLook = 6,
};

class UiTip : public Panel<UiTip, WhenHidden::kKept> {
 public:
  static constexpr auto LoadPath = AssetsPath::UiTipPanel;

  void Init(Object& obj) override;

  // `valuekey` is the message's term. Any action may be empty; the dialog outlives the screen that
  // opens it, so tie them to that screen with Bind. An unknown layout keeps the last one's buttons.
  void SetShow(const std::string& valuekey, TipLayout type, Action m_adcallback,
               Action m_nextcallback, Action m_okcallback);

 private:
  void LayOutButtons();

  void ClickOk() { Answer(okcallback); }
  void ClickHome();
  void ClickGoBuy();
  // Takes a copy, since the action may show the dialog anew.
  void Answer(Action action);

  Ref<Button> bt_ad;
  Ref<Button> bt_next;
  Ref<Button> bt_ok;
  Ref<Text> text_value;
  Action adcallback;
  Action nextcallback;
  Action okcallback;
  TipLayout CurType = TipLayout::kNone;
  float button_row_y_ = 0;  // Where the template has the buttons, from the middle of the screen.
};

}  // namespace glamlet
