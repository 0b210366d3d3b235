/*
 * Moves a list of buttons by simulated drags, flings, wheel turns and direct calls, and checks
 * where its content comes to rest and how many cells count a click. The two are tested together
 * because the same touch may be a tap for a cell or a drag for the view. The cells are added and
 * laid out in the constructor, so the tests start with the full range to scroll through.
 */
#include "engine/ui/scroll_view.h"

#include "engine/ui/button.h"
#include "support/touch_test.h"

namespace glamlet {
namespace {

// Twenty buttons of 200 units in a view of 600, so the content's y runs from 0 to 3400.
class ScrollViewTest : public TouchTest {
 protected:
  ScrollViewTest() {
    for (int i = 0; i < 20; ++i) AddCell();
    Step();
  }
  Ref<Object> AddCell() {
    const Ref<Object> cell =
        Build(R"({"name": "Cell", "size": [600, 200], "button": {}})", *content_);
    cell->Get<Button>()->OnClick(NoOwner(), [this] { ++clicks_; });
    return cell;
  }
  // Lets go without a pause, so the content keeps its speed; the drag tests wait half a second
  // first to lose it.
  static void Fling() {
    Drag({0, -200}, {0, 200}, 8);
    Release({0, 200});
  }
  float y() const { return content_->anchored_position().y; }

  Ref<ScrollView> view_ = Build(R"({"name": "List", "size": 600, "scroll": {}, "children":
      {"name": "Viewport", "anchor": "fill", "children": {"name": "Content", "anchor": "top_edge",
       "row": {"direction": "vertical", "fit": "height"}}}})")
                              ->Get<ScrollView>();
  // Reads view_, so it has to be declared after it.
  Ref<Object> content_ = view_->content();
  int clicks_ = 0;
};

TEST_F(ScrollViewTest, ADragIsNoTapButASlipIs) {
  Drag({0, 0}, {0, 150});
  RunFor(0.5);
  Release({0, 150});
  RunFor(1);
  EXPECT_NEAR(y(), 150, 0.1);
  EXPECT_EQ(clicks_, 0);

  Drag({0, 0}, {0, 10});
  Release({0, 10});
  // The slip of 10 units has already clicked once; this tap must add nothing.
  Tap({0, -400});  // A cell lies here, outside the viewport.
  EXPECT_NEAR(y(), 150, 0.1);
  EXPECT_EQ(clicks_, 1);
}

TEST_F(ScrollViewTest, AFlingCoastsAndThePressThatStopsItIsNoTap) {
  Fling();
  RunFor(0.2);
  const float stopped_at = y();
  EXPECT_GT(stopped_at, 700);
  Tap({0, 0});
  RunFor(1);
  EXPECT_EQ(y(), stopped_at);
  EXPECT_EQ(clicks_, 0);
  Tap({0, 0});
  EXPECT_EQ(clicks_, 1);
}

TEST_F(ScrollViewTest, TheEndsStretchAndSpringBack) {
  Drag({0, 200}, {0, -200});
  // The finger went 400 units past the start, but the content may follow less than 250 of them.
  EXPECT_LT(y(), -50);
  EXPECT_GT(y(), -250);
  Release({0, -200});
  RunFor(1.5);
  EXPECT_EQ(y(), 0);

  content_->SetAnchoredPosition({0, 2900});
  Fling();
  RunFor(1.5);
  EXPECT_EQ(y(), 3400);

  // One cell of 200 units is shorter than the view, which leaves 0 as the only resting place.
  for (int i = 0; i < 19; ++i) content_->child(i)->SetActive(false);
  RunFor(1.5);
  EXPECT_EQ(y(), 0);
}

TEST_F(ScrollViewTest, StandsBackWhenCodeMovesTheContent) {
  Fling();
  int scrolls = 0;
  // Added after the fling, so the count covers just the three moves made below.
  view_->OnScrolled(NoOwner(), [&] { ++scrolls; });
  // The first two places lie before the start, yet the view must neither spring back nor go on
  // coasting from the fling.
  for (const float place : {-300, -100, 100}) {
    content_->SetAnchoredPosition({0, place});
    Step();
    EXPECT_EQ(y(), place);
  }
  RunFor(1);
  EXPECT_EQ(y(), 100);
  EXPECT_EQ(scrolls, 3);
}

TEST_F(ScrollViewTest, TheWheelAndScrollIntoViewStayWithinTheEnds) {
  const Vec2 centre = Screen::FromCanvas({0, 0});
  Input::Wheel(centre, 5);
  // The first turn pushes against the start and must be forgotten there; the second then gives 2 *
  // 160 = 320.
  Input::Wheel(centre, -2);
  RunFor(1);
  EXPECT_NEAR(y(), 320, 0.1);

  view_->ScrollIntoView(*AddCell());  // Not laid out yet.
  EXPECT_NEAR(y(), 3600, 0.1);
  view_->ScrollIntoView(*content_->child(5));
  EXPECT_NEAR(y(), 1000, 0.1);
  // Cell 6 spans 1200 to 1400 and the view already shows 1000 to 1600, so nothing moves.
  view_->ScrollIntoView(*content_->child(6));
  EXPECT_NEAR(y(), 1000, 0.1);
}

TEST_F(ScrollViewTest, AHandlerMayDestroyTheViewInMidDrag) {
  // The first scroll destroys the view, and the rest of the fling's touch still has to run without
  // it.
  view_->OnScrolled(&view_->object(), &Object::Destroy);
  Fling();
  EXPECT_FALSE(view_);
  EXPECT_EQ(clicks_, 0);
}

TEST_F(ScrollViewTest, ADragAcrossAnInnerViewGoesToTheOuterOne) {
  const Ref<Object> strip = Build(R"({"name": "Strip", "anchor": "fill",
      "scroll": {"direction": "horizontal"}, "children": {"name": "Viewport", "anchor": "fill",
      "children": {"name": "Content", "anchor": "left_edge", "size": [2000, 0]}}})",
                                  *content_->child(1));
  // The larger part of each drag picks the view that takes it, and the 20 units across must move
  // neither one.
  for (const Vec2 to : {Vec2(-200, 20), Vec2(20, 200)}) {
    Drag({0, 0}, to);
    RunFor(0.5);
    Release(to);
  }
  EXPECT_NEAR(strip->Find("Viewport/Content")->anchored_position().x, -200, 0.1);
  EXPECT_NEAR(y(), 200, 0.1);
}

}  // namespace
}  // namespace glamlet
