// A text that the player edits. A tap gives it the keyboard and places the caret.
//
//   input:
//     text: Text             the child that shows the text, and whose text it starts with
//     placeholder: Hint      a child that is shown while the field is empty
//     limit: 240             the most characters; 0 for any number
//     multiline: true        Enter breaks the line, instead of ending the editing
#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/ui/touch_target.h"

namespace glamlet {

class Caret;
class Text;

class InputField : public Copyable<InputField, TouchTarget> {
 public:
  const std::string& text() const;
  // Keeps as much as the limit allows, without control characters. A handler may call it.
  void SetText(std::string_view text);
  bool editing() const;

  // The handler is given the new text, after typing or SetText has changed it.
  template <class T, class Handler>
  void OnChanged(T* owner, Handler handler) {
    changed_.Connect(owner, std::move(handler));
  }

  void Configure(Properties& properties) override;
  Rect TouchArea(const Rect& object_rect) const override;
  void OnTap(Vec2 point) override;
  void OnTyped(std::string_view utf8) override;
  void OnEditKey(EditKey key) override;

 private:
  void OnCreate() override;
  void OnLateFrame() override;
  // Puts `inserted` in place of the characters from `begin` up to `end`, and the caret after it.
  void Replace(int begin, int end, std::string_view inserted);
  void ShowPlaceholder() const;

  std::string text_path_ = "Text";
  std::string placeholder_path_;
  int limit_ = 0;
  bool multiline_ = false;
  Ref<Text> label_;
  Ref<Caret> caret_;
  Signal<const std::string&> changed_;
};

}  // namespace glamlet
