/*
 * Runs the feedback form from the choice of layout to the server's answer. Both layouts hold their
 * widgets under the same paths, so ChooseLayout must set the root before Init looks anything up
 * below it. Submit locks the button and hands the text to DeviceUtils; OnUploaded then either
 * closes the panel or unlocks the button for another try.
 */
#include "services/screens/feed_back_panel.h"

#include <algorithm>

#include "engine/core/utf8.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"
#include "foundation/prelude.h"
#include "services/analytics/analytics_controller.h"
#include "services/native/device_utils.h"
#include "wardrobe/dress/dress_tools.h"

namespace glamlet {
namespace {

constexpr int kMostCharacters = 240;  // The template's field holds to this.
// The long side over the short one that both layouts are drawn for.
constexpr float kFullSizeRatio = 16.f / 9;

// An empty field adds nothing, not even its label.
std::string Labelled(const InputField& field, const char* label) {
  return field.text().empty() ? "" : field.text() + label;
}

}  // namespace

void FeedBackPanel::Init(Object& obj) {
  BuiltInPanel::Init(obj);
  ChooseLayout();
  returnBtn = Find<Button>("Title/ReturnBtn");
  adviceInput = root->Find<InputField>("AdviceRoot/AdviceInput");
  countText = root->Find<Text>("AdviceRoot/CountText");
  facebookInput = root->Find<InputField>("InfoRoot/FaceBook/InputField");
  emailInput = root->Find<InputField>("InfoRoot/Email/InputField");
  phoneInput = root->Find<InputField>("InfoRoot/Phone/InputField");
  submitBtn = root->Find<Button>("SubmitBtn");

  BindKind("ImproveToggle", kImprove, improveToggle, improveText);
  BindKind("ComplainToggle", kComplain, complainToggle, complainText);
  BindKind("OtherToggle", kOther, otherToggle, otherText);
  BindKind("BugToggle", kBug, bugToggle, bugText);
  returnBtn->OnClick(this, &FeedBackPanel::Close);
  submitBtn->OnClick(this, &FeedBackPanel::Submit);
  adviceInput->OnChanged(this, &FeedBackPanel::ShowCount);
  // The handlers answer only to later changes, so the first state is drawn by hand: the improve
  // label highlighted and the count at 0/240.
  ShowKind();
  ShowCount("");
}

void FeedBackPanel::OnFirstFrame() { AnalyticsController::Event("ui_open", "ui_name", "feedback"); }

void FeedBackPanel::ChooseLayout() {
  const float width = Screen::width();
  const float height = Screen::height();
  // A square screen counts as upright.
  const bool wide = width > height;
  Find(wide ? "VerticalRoot" : "HorizontalRoot")->SetActive(false);
  root = Find(wide ? "HorizontalRoot" : "VerticalRoot");
  const float ratio = wide ? width / height : height / width;
  // A screen less elongated than 16:9 shrinks the layout in proportion: 1024 by 768 has a ratio of
  // 1.333, and 1.333 / 1.778 gives a scale of 0.75. Longer screens keep the full size.
  if (ratio < kFullSizeRatio) root->SetScale(ratio / kFullSizeRatio);
  root->SetActive(true);
}

void FeedBackPanel::BindKind(const std::string& name, Kind kind, Ref<Toggle>& toggle,
                             Ref<Text>& label) {
  toggle = root->Find<Toggle>("AdviceRoot/AdviceBan/" + name);
  label = toggle->Find<Text>("Label");
  // Going off is ignored. When the choice moves from one toggle to another, the one that comes on
  // sets the kind, so it does not matter which of the two reports first.
  toggle->OnChanged(this, [this, kind](bool on) {
    if (!on) return;
    toggleType = kind;
    ShowKind();
  });
}

void FeedBackPanel::ShowKind() {
  int kind = kImprove;
  // The kind counts up along with the list, so the labels must stand in the order of the enum.
  // With kOther, which is 3, the third label gets checkColor.
  for (const Ref<Text>& label : {improveText, complainText, otherText, bugText}) {
    label->SetColor(kind++ == toggleType ? checkColor : normalColor);
  }
}

void FeedBackPanel::ShowCount(const std::string& text) {
  // Utf8::Length and not the string's size, which counts bytes: "é" takes two of them.
  countText->SetText(fmt::format("{}/{}", Utf8::Length(text), kMostCharacters));
}

// Goes out as the upload's "email". Nothing but the labels separates the parts: a Facebook name
// "ann" and a phone number 555 give "ann(Facebook)555(Phone)".
std::string FeedBackPanel::ContactText() const {
  return Labelled(*facebookInput, "(Facebook)") + Labelled(*emailInput, "(Email)") +
         Labelled(*phoneInput, "(Phone)");
}

void FeedBackPanel::Submit() {
  const std::string& advice = adviceInput->text();
  // Advice that is empty or all spaces is not sent, and the form stays as it is.
  if (advice.find_first_not_of(' ') == advice.npos) return;
  // Has to come before the upload, as OnUploaded undoes it: in the other order, an answer that
  // came at once would leave the button locked. While locked, a second tap cannot send the message
  // again.
  SetSending(true);
  DeviceUtils::UploadDeviceInfo(toggleType, ContactText(), advice,
                                Bind(this, &FeedBackPanel::OnUploaded));
}

void FeedBackPanel::OnUploaded(bool result, const std::string& /*reply*/) {
  // The button stays locked while the panel leaves, so the message cannot be sent twice during the
  // animation.
  if (result) return Close();
  // What she wrote stays, so that she can try again.
  SetSending(false);
  DressTools::Instance().ShowToastTip(ToastType::LangID, "feedback_failed");
}

void FeedBackPanel::SetSending(bool sending) {
  submitBtn->SetInteractable(!sending);
  submitBtn->Find<Text>("label")->SetTerm(sending ? "feedback_sending" : "feedback_send");
}

}  // namespace glamlet
