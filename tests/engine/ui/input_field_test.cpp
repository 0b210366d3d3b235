/*
 * Types into a field through simulated taps and keys, then checks its text, its caret and its
 * change events. Edit builds the field and taps it, which starts the editing that Type relies on.
 * The expected strings follow from where the caret stands after each key.
 */
#include "engine/ui/input_field.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/ui/text.h"
#include "support/pixels.h"
#include "support/touch_test.h"

namespace glamlet {
namespace {

using enum EditKey;

class InputFieldTest : public TouchTest {
 protected:
  // A field of 400 by 100 units that is being edited.
  static Ref<InputField> Edit(std::string_view settings) {
    const Ref<Object> field = Build(fmt::format(R"({{"name": "Field", "size": [400, 100],
        "input": {{"placeholder": "Hint", {}}}, "children": [{{"name": "Hint"}},
        {{"name": "Text", "anchor": "fill", "text": {{"align": "left"}}}}]}})",
                                                settings));
    Tap({0, 0});
    return field->Get<InputField>();
  }
  // Keys are queued before the text, so within one call the caret moves first and the text goes in
  // where it ends up.
  static void Type(std::initializer_list<EditKey> keys, std::string text = "") {
    for (const EditKey key : keys) Input::Key(key);
    Input::Type(std::move(text));
    Step();
  }
};

TEST_F(InputFieldTest, EditsWholeCharactersWithinTheLimit) {
  const Ref<InputField> field = Edit(R"("limit": 5)");
  EXPECT_TRUE(field->Find("Hint")->active());
  Type({kBackspace, kDelete, kLeft}, "añ\n小\t");
  EXPECT_EQ(field->text(), "añ小");
  EXPECT_FALSE(field->Find("Hint")->active());
  // Left and backspace remove the ñ and leave two characters. The limit of 5 has room for three
  // more, so the last of these four is dropped.
  Type({kLeft, kBackspace}, "美丽的人");
  EXPECT_EQ(field->text(), "a美丽的小");
  Type({kHome, kDelete, kRight, kDelete, kEnd, kRight}, "\xff");
  EXPECT_EQ(field->text(), "美的小\uFFFD");

  Tap({-199, 0});
  Type({}, "!");
  EXPECT_EQ(field->text(), "!美的小\uFFFD");
}

TEST_F(InputFieldTest, EnterATouchElsewhereOrHidingEndsTheEditing) {
  const Ref<InputField> field = Edit(R"("multiline": false)");
  Type({kEnter}, "a");
  Tap({0, 0});
  Tap({0, 500});
  Type({}, "b");
  Tap({0, 0});
  field->SetActive(false);
  Step();
  field->SetActive(true);
  Type({}, "c");
  EXPECT_EQ(field->text(), "");

  const Ref<InputField> notes = Edit(R"("multiline": true)");
  Type({kEnter}, "a");
  EXPECT_EQ(notes->text(), "\na");
}

TEST_F(InputFieldTest, AHandlerMayCorrectTheTextOrDestroyTheField) {
  const Ref<InputField> field = Edit(R"("limit": 0)");
  std::vector<std::string> seen;
  // SetText calls the handler again before the outer call reaches push_back, so "ab" is seen
  // before "abc". The outer text must still read "abc" by then, although the field has changed.
  field->OnChanged(field.get(), [&](const std::string& text) {
    if (text.size() > 2) field->SetText(text.substr(0, 2));
    if (text.empty()) field->object().Destroy();
    seen.push_back(text);
  });
  Type({}, "abc");
  // The field holds this text already, so no event follows.
  field->SetText("ab");
  Type({kBackspace, kBackspace, kBackspace}, "x");
  EXPECT_THAT(seen, testing::ElementsAre("ab", "abc", "a", ""));
}

TEST_F(InputFieldTest, ALongTextScrollsToKeepTheCaretInView) {
  Screen::SetSize({540, 960});
  const Ref<InputField> field = Edit(R"("limit": 0)");
  Type({}, std::string(200, ' '));
  // At two units to the pixel the field spans x 170 to 370. Spaces draw nothing, so the white
  // found here is the caret.
  EXPECT_NEAR(BoundsOf(CaptureScreen(), "#fff").min.x, 370, 2);
  RunFor(0.75);
  EXPECT_THAT(ColorAt(CaptureScreen(), {200, 0}), IsColor("#000")) << "between blinks";

  Tap({0, 0});
  Type({}, "x");
  // The view shows the end of the text, so a tap in its middle lands half a view before the end.
  EXPECT_GT(field->text().find('x'), 170);
  EXPECT_LT(field->text().find('x'), 195);
  Type({kHome});
  EXPECT_NEAR(BoundsOf(CaptureScreen(), "#fff").min.x, 170, 2);
}

}  // namespace
}  // namespace glamlet
