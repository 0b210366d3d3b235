/*
 * Sends touches at canvas positions, counted from the centre, to buttons and toggles built from
 * templates. ButtonTest keeps one wide, low button in the middle and counts its clicks, and the
 * tests vary where a press starts and ends, what covers the button and what its handlers do. A
 * toggle's changes are gathered as text, so their order shows as well.
 */
#include <gmock/gmock.h>

#include "engine/core/error.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "support/touch_test.h"

namespace glamlet {
namespace {

class ButtonTest : public TouchTest {
 protected:
  ButtonTest() {
    button_->OnClick(NoOwner(), [this] { ++clicks_; });
  }
  float press_scale() const { return button_->object().placement().press_scale; }

  Ref<Object> panel_ = Build(R"({"name": "Panel", "children": [
      {"name": "Ok", "size": [400, 40], "button": {}}]})");
  Ref<Button> button_ = panel_->Find<Button>("Ok");
  int clicks_ = 0;
};

TEST_F(ButtonTest, ATapMustStartAndEndOnTheFingerSizedArea) {
  const struct {
    // Canvas positions of the finger going down and coming up.
    Vec2 press, release;
    int clicks;
  } cases[] = {
      {{0, 60}, {0, 60}, 1},  {{0, 66}, {0, 66}, 0}, {{198, 0}, {198, 0}, 1},
      {{-90, 0}, {90, 0}, 1}, {{0, 0}, {0, 200}, 0}, {{0, 200}, {0, 0}, 0},
  };
  for (const auto& [press, release, clicks] : cases) {
    Press(press);
    RunFor(0.3);
    Release(release);
    // Sets the count back to 0 for the next case.
    EXPECT_EQ(std::exchange(clicks_, 0), clicks) << press.x << ", " << press.y;
  }
}

TEST_F(ButtonTest, ACoveredButtonGetsNoTouch) {
  const struct {
    const char* cover;
    int clicks;
  } cases[] = {
      {R"("blocker": {})", 0},
      {R"("button": {})", 0},
      {R"("image": {})", 1},
      {R"("blocker": {}, "active": false)", 1},
      {R"("blocker": {}, "group": {"alpha": 0})", 1},
      {R"("clip": {}, "at": [600, 0], "children": {"name": "b", "size": 4000, "blocker": {}})", 1},
  };
  for (const auto& [settings, clicks] : cases) {
    const Ref<Object> cover = Build(fmt::format(R"({{"name": "a", "size": 500, {}}})", settings));
    Tap({0, 0});
    EXPECT_EQ(std::exchange(clicks_, 0), clicks) << settings;
    // Uncovers the button again, or this cover would decide the next case too.
    cover->Destroy();
  }
}

TEST_F(ButtonTest, APressThatIsCancelledOrCoveredIsNoTap) {
  Press({0, 0});
  Input::Cancel();
  Release({0, 0});

  Press({0, 0});
  // Appears while the finger is down, so the release no longer reaches the button.
  Build(R"({"name": "Cover", "anchor": "fill", "blocker": {}})");
  Release({0, 0});
  RunFor(1);
  EXPECT_EQ(clicks_, 0);
  // The button must also spring back when its press comes to nothing.
  EXPECT_EQ(press_scale(), 1);
}

TEST_F(ButtonTest, HandlersMayThrowOrDestroyTheirOwnPanel) {
  button_->OnClick(NoOwner(), [] { throw Error("broken handler"); });
  // The handlers run in the order they were added. This one ends the panel, which owns the next
  // handler, so that one must be skipped.
  button_->OnClick(panel_.get(), &Object::Destroy);
  button_->OnClick(panel_.get(), [] { ADD_FAILURE() << "ran after its owner had ended"; });
  Input::Press(Screen::FromCanvas({0, 0}));
  Input::Release(Screen::FromCanvas({0, 0}));
  Tap({0, 0});  // A double tap within one frame.
  Step();
  // The first tap counted before the throw and the destruction; the second found no button.
  EXPECT_EQ(clicks_, 1);
  EXPECT_FALSE(panel_);
  EXPECT_EQ(TakeFault(), "broken handler");
}

TEST_F(ButtonTest, GivesWayOnRealTimeUnlessItIsNotInteractable) {
  // Game time stands still, as in a paused game, but the button must still show that it is
  // pressed.
  Time::SetScale(0);
  Press({0, 0});
  RunFor(0.5);
  EXPECT_LT(press_scale(), 0.95f);
  // A copy made in mid-press starts at its normal size, as the finger is not on it.
  EXPECT_EQ(panel_->AddCopyOf(button_->object())->placement().press_scale, 1);
  // The copy lies on top of the button and would take the release.
  panel_->child(1)->Destroy();
  Release({0, 0});
  RunFor(1);
  EXPECT_EQ(press_scale(), 1);

  button_->SetInteractable(false);
  // A button that is not interactable still takes the touch, so nothing behind it is pressed by
  // mistake.
  EXPECT_EQ(Input::TargetAt(Screen::FromCanvas({0, 0})).get(), button_.get());
  Press({0, 0});
  EXPECT_EQ(press_scale(), 1);
  Release({0, 0});
  EXPECT_EQ(clicks_, 1);
}

using ToggleTest = TouchTest;

TEST_F(ToggleTest, AGroupAlwaysHasOneChoiceAndLeavesOtherTogglesAlone) {
  const Ref<Object> form = Build(R"({"name": "Form", "children": [
      {"name": "A", "at": [-200, 0], "toggle": {"group": true, "on": true}},
      {"name": "B", "toggle": {"group": true, "mark": "Tick"}, "children": {"name": "Tick"}},
      {"name": "C", "at": [200, 0], "toggle": {"on": true}}]})");
  std::string changes;
  for (const Ref<Object>& child : form->Children()) {
    // Holds its own reference to the child, as the loop's variable is gone when the handler runs.
    child->Get<Toggle>()->OnChanged(
        NoOwner(), [&, child](bool on) { changes += child->name() + (on ? "+" : "-"); });
  }
  EXPECT_FALSE(form->Find("B/Tick")->active());
  // B twice, then C twice.
  for (const float x : {0, 0, 200, 200}) Tap({x, 0});
  // The old choice goes off before the new one comes on. The second tap on B changes nothing, as a
  // group must keep a choice, while C stands alone and goes off and on.
  EXPECT_EQ(changes, "A-B+C-C+");
  EXPECT_TRUE(form->Find("B/Tick")->active());
}

}  // namespace
}  // namespace glamlet
