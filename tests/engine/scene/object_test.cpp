/*
 * Builds small object trees under the scene's root, steps through frames and checks the calls,
 * positions and errors that result. Diarist components append what they are told to one list owned
 * by the fixture, so a single ElementsAre checks both which calls came and their order across
 * objects. TakeDiary empties that list, so a check covers just what happened since the last take.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/scene/focus.h"
#include "engine/scene/screen.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas_group.h"
#include "support/scene_test.h"

namespace glamlet {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Writes each call-in that it gets into a shared diary.
class Diarist : public Component {
 public:
  explicit Diarist(std::vector<std::string>& diary) : diary_(diary) {}
  // Runs after the note of a frame, so a test can change the tree from inside the walk over the
  // components.
  Action on_frame = [] {};

 private:
  void Note(const std::string& what) { diary_.push_back(object().name() + " " + what); }
  void OnCreate() override { Note("create"); }
  void OnFirstFrame() override { Note("first"); }
  void OnFrame() override {
    Note("frame");
    on_frame();
  }
  void OnFocus(bool focused) override { Note(focused ? "focus" : "blur"); }
  void OnDestroy() override { Note("destroy"); }

  std::vector<std::string>& diary_;
};

class ObjectTest : public SceneTest {
 protected:
  // Without a parent the new object goes under the scene's root; pass another diarist's object()
  // to nest them.
  Ref<Diarist> AddDiarist(const std::string& name, Object& parent = Scene::Root()) {
    return parent.AddChild(name)->Add<Diarist>(diary_);
  }
  std::vector<std::string> TakeDiary() { return std::exchange(diary_, {}); }

  std::vector<std::string> diary_;
};

TEST_F(ObjectTest, CallInsComeInOrderAndOnlyWhileActive) {
  AddDiarist("a");
  const Ref<Diarist> b = AddDiarist("b");
  b->SetActive(false);
  Step();
  // b is created although it is hidden before the step, but it gets no focus, first or frame call
  // while it is inactive.
  EXPECT_THAT(TakeDiary(), ElementsAre("a create", "b create", "a focus", "a first", "a frame"));
  b->SetActive(true);
  Step();
  // The first call of a newly shown component comes ahead of the scene's frame calls, so "b first"
  // stands before "a frame".
  EXPECT_THAT(TakeDiary(), ElementsAre("b first", "a frame", "b frame"));
}

TEST_F(ObjectTest, AComponentShownAgainMidFrameIsCalledInItsPlace) {
  const Ref<Diarist> before = AddDiarist("before");
  const Ref<Diarist> shower = AddDiarist("shower");
  const Ref<Diarist> after = AddDiarist("after");
  Step();
  before->SetActive(false);
  after->SetActive(false);
  Step();
  // Drops the notes of the two frames above. The first calls are among them, so just frame calls
  // are left to compare.
  TakeDiary();

  shower->on_frame = [&] {
    before->SetActive(true);
    after->SetActive(true);
    shower->on_frame = [] {};
  };
  Step();
  // The walk has passed the earlier one, which waits for the next frame.
  EXPECT_THAT(TakeDiary(), ElementsAre("shower frame", "after frame"));
  Step();
  EXPECT_THAT(TakeDiary(), ElementsAre("before frame", "shower frame", "after frame"));
}

TEST_F(ObjectTest, FocusReturnsOnlyWhenTheWindowAndEveryHoldAllowIt) {
  AddDiarist("a");
  TakeDiary();
  auto advert = std::make_unique<Focus::Hold>();
  // Focus is now held back twice, by the hold and by the window. Ending the hold leaves the
  // window's reason, so one blur is noted and no focus.
  Focus::SetWindowFocused(false);
  advert.reset();
  EXPECT_THAT(TakeDiary(), ElementsAre("a blur"));
  Focus::SetWindowFocused(true);
  EXPECT_THAT(TakeDiary(), ElementsAre("a focus"));
}

TEST_F(ObjectTest, AComponentMayDestroyItsOwnPanelInMidFrame) {
  const Ref<Diarist> panel = AddDiarist("panel");
  const Ref<Diarist> child = AddDiarist("child", panel->object());
  AddDiarist("other");
  Step();
  TakeDiary();
  panel->on_frame = [&] {
    // Destroying works at once and not at the end of the frame: before this handler returns, the
    // child's reference is empty and the root has just "other" left.
    panel->object().Destroy();
    EXPECT_FALSE(child);
    EXPECT_EQ(Scene::Root().child_count(), 1);
  };
  Step();
  // Parents are told before their children, the child gets no frame call, and the walk still
  // reaches the sibling after the panel.
  EXPECT_THAT(TakeDiary(),
              ElementsAre("panel frame", "panel destroy", "child destroy", "other frame"));
  // Using a reference to something destroyed throws, with the component's type in the message.
  EXPECT_THAT([&] { child->SetActive(true); }, ThrowsMessage<Error>(HasSubstr("Diarist")));
}

TEST_F(ObjectTest, AThrowingComponentIsAFaultAndTheFrameGoesOn) {
  // Find throws for a path that does not exist. The frame loop turns that into a fault, which
  // TakeFault hands back, and b still gets its call.
  AddDiarist("a")->on_frame = [] { Scene::Root().Find("a/missing"); };
  AddDiarist("b");
  Step();
  EXPECT_EQ(TakeDiary().back(), "b frame");
  EXPECT_THAT(TakeFault(), HasSubstr("a/missing"));
}

TEST_F(ObjectTest, ACopyIsIndependentAndSiblingsCanBeReordered) {
  const Ref<Object> list = Build(R"({"name": "list", "children": [
      {"name": "row", "group": {"alpha": 0.5}, "children": [{"name": "mark", "active": false}]}]})");
  const Ref<Object> row = list->Find("row");
  const Ref<Object> copy = list->AddCopyOf(*row);
  // Changed after copying: the copy must keep 0.5, which shows that it has a CanvasGroup of its
  // own.
  row->Get<CanvasGroup>()->SetAlpha(1);
  EXPECT_EQ(copy->Get<CanvasGroup>()->alpha(), 0.5f);
  EXPECT_FALSE(copy->Find("mark")->active());

  row->BringToFront();
  // The front is the end of the list of children, so [row, copy] becomes [copy, row].
  EXPECT_THAT(list->Children(), ElementsAre(copy, row));
  // A parent may not be moved under its own child, as the tree would become a ring.
  EXPECT_THROW(list->SetParent(*row), Error);
}

TEST_F(ObjectTest, PositionsAgreeAcrossAnchorsScaleAndWorldUnits) {
  Screen::SetSize({540, 1200});  // A canvas of 1080x2400.
  // The margin of 400 is taken off the top: the panel is 2400 - 400 = 2000 high and its centre
  // lies 200 below the canvas's.
  const Ref<Object> panel = Build(R"({"name": "panel", "anchor": "fill", "margin": [0, 400, 0, 0],
      "children": [{"name": "corner", "anchor": "top_right", "at": [-40, -100], "scale": 2,
                    "children": [{"name": "dot"}]}]})");
  EXPECT_EQ(panel->size(), Vec2(1080, 2000));
  // Local positions count from the parent's centre, with y upwards: 1080 / 2 - 40 = 500 and 2000 /
  // 2 - 100 = 900. On the canvas the panel's own offset is added, 900 - 200 = 700.
  EXPECT_EQ(panel->Find("corner")->local_position(), Vec2(500, 900));
  EXPECT_EQ(panel->Find("corner")->canvas_position(), Vec2(500, 700));

  const Ref<Object> dot = panel->Find("corner/dot");
  dot->SetWorldPosition({1, 2});
  // One world unit is 240 canvas units. The way back to local divides by the corner's scale of 2:
  // (240 - 500) / 2 = -130 and (480 - 700) / 2 = -110.
  EXPECT_EQ(dot->canvas_position(), Vec2(240, 480));
  EXPECT_EQ(dot->local_position(), Vec2(-130, -110));
}

TEST_F(ObjectTest, AMistakeInATemplateIsRefusedWithItsPlace) {
  // Pairs of a broken setting and the start of its message: the object's path, then the setting,
  // nested ones included, then what is wrong.
  const std::pair<std::string, std::string> cases[] = {
      {R"("sise": [1, 2])", "panel/ok: sise: no such setting"},
      {R"("at": [1, 2, 3])", "panel/ok: at: expected [x, y]"},
      {R"("anchor": "middle")", "panel/ok: anchor: expected one of"},
      {R"("group": {"alpha": "half"})", "panel/ok: group: alpha: expected a number"},
  };
  for (const auto& [setting, message] : cases) {
    const std::string json = R"({"name": "panel", "children": [{"name": "ok", )" + setting + "}]}";
    EXPECT_THAT([&] { Build(json); }, ThrowsMessage<TemplateError>(HasSubstr(message)));
  }
}

}  // namespace
}  // namespace glamlet
