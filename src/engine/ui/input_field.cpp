/*
 * Turns taps, typed text and edit keys into changes of one label's text. Edits by the player and
 * by SetText all go through Replace, which works on decoded characters, so the caret's index
 * counts those and not bytes. The label holds the text itself, and Input knows who has the
 * keyboard, so neither is copied here.
 */
#include "engine/ui/input_field.h"

#include "engine/core/utf8.h"
#include "engine/scene/properties.h"
#include "engine/ui/caret.h"
#include "engine/ui/input.h"

namespace glamlet {
namespace {

bool IsControl(char32_t character) { return character < U' ' || character == U'\x7f'; }

}  // namespace

const std::string& InputField::text() const { return label_->text(); }

void InputField::SetText(std::string_view text) {
  if (text != this->text()) Replace(0, label_->length(), text);
}

bool InputField::editing() const { return Input::keyboard_holder().get() == this; }

void InputField::Configure(Properties& properties) {
  properties.Read("text", text_path_);
  properties.Read("placeholder", placeholder_path_);
  properties.Read("limit", limit_);
  properties.Read("multiline", multiline_);
  label_ = Find<Text>(text_path_);
  label_->MakeScrolling(multiline_);
  ShowPlaceholder();
}

Rect InputField::TouchArea(const Rect& object_rect) const { return FingerSized(object_rect); }

void InputField::OnTap(Vec2 point) {
  Input::GiveKeyboardTo(*this);
  caret_->MoveNearest(point);
  caret_->SetShown(true);
}

void InputField::OnTyped(std::string_view utf8) { Replace(caret_->index(), caret_->index(), utf8); }

void InputField::OnEditKey(EditKey key) {
  const int index = caret_->index();
  switch (key) {
    case EditKey::kBackspace:
      // At index 0 the range is empty, so Replace finds no change and returns.
      return Replace(std::max(index - 1, 0), index, "");
    case EditKey::kDelete:
      return Replace(index, index + 1, "");
    case EditKey::kLeft:
      return caret_->MoveTo(index - 1);
    case EditKey::kRight:
      return caret_->MoveTo(index + 1);
    case EditKey::kHome:
      return caret_->MoveTo(0);
    case EditKey::kEnd:
      return caret_->MoveTo(label_->length());
    case EditKey::kEnter:
      return multiline_ ? OnTyped("\n") : Input::GiveKeyboardTo(nullptr);
  }
}

void InputField::OnCreate() {
  label_ = Find<Text>(text_path_);
  caret_ = label_->object().Add<Caret>(*label_);
}

// Asked anew in each frame, so the caret also goes when Enter or a press elsewhere has taken the
// keyboard away.
void InputField::OnLateFrame() { caret_->SetShown(editing()); }

void InputField::Replace(int begin, int end, std::string_view inserted) {
  std::u32string added = Utf8::Decode(inserted);
  std::erase_if(added, [this](char32_t c) { return IsControl(c) && !(multiline_ && c == U'\n'); });
  std::u32string characters = Utf8::Decode(text()).erase(begin, end - begin);
  // Only the insertion is cut: with limit 5, typing "xyz" after "abcd" adds just "x". A text
  // already over the limit takes nothing more, but can still be shortened.
  if (limit_ > 0)
    added = added.substr(0, std::max(limit_ - static_cast<int>(characters.size()), 0));

  const std::string edited = Utf8::Encode(characters.insert(begin, added));
  if (edited == text()) return;
  label_->SetText(edited);
  caret_->MoveTo(begin + static_cast<int>(added.size()));
  ShowPlaceholder();
  // Last, when text, caret and placeholder agree, because a handler may call SetText and so come
  // back into Replace.
  changed_.Emit(edited);
}

void InputField::ShowPlaceholder() const {
  if (!placeholder_path_.empty()) Find(placeholder_path_)->SetActive(text().empty());
}

}  // namespace glamlet
