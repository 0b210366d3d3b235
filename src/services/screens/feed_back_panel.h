// The form in which the player writes to us. It has a layout for upright screens and one for wide
// ones, and it closes only once the server has taken the message.
#pragma once

#include <string>

#include "engine/core/color.h"
#include "services/screens/built_in_panel.h"

namespace glamlet {

class Button;
class InputField;
class Text;
class Toggle;

class FeedBackPanel : public BuiltInPanel {
 public:
  static constexpr char kTemplate[] = "FeedBackPanel";

  void Init(Object& obj) override;

 private:
  // The server knows the kinds by these numbers.
  enum Kind { kImprove = 1, kComplain = 2, kOther = 3, kBug = 4 };

  static constexpr Color checkColor = kWhite;
  static constexpr Color normalColor = Color::FromBytes(84, 142, 255);

  void OnFirstFrame() override;

  void ChooseLayout();
  void BindKind(const std::string& name, Kind kind, Ref<Toggle>& toggle, Ref<Text>& label);
  void ShowKind();
  void ShowCount(const std::string& text);
  std::string ContactText() const;
  void Submit();
  void OnUploaded(bool result, const std::string& reply);
  void SetSending(bool sending);

  Ref<Text> improveText, complainText, otherText, bugText, countText;
  Ref<InputField> adviceInput, facebookInput, emailInput, phoneInput;
  Ref<Toggle> improveToggle, complainToggle, otherToggle, bugToggle;
  Ref<Button> submitBtn, returnBtn;
  int toggleType = kImprove;
  Ref<Object> root;  // The layout in use.
};

}  // namespace glamlet
