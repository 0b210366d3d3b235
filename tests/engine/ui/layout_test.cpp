/*
 * Builds boxes from JSON and compares the places their layouts give the children with sums worked
 * out by hand. Describe puts a box's size and its children's centres into one string, so a single
 * comparison covers both. The nested case checks that a text's new size passes through two rows in
 * one frame.
 */
#include "engine/ui/layout.h"

#include <fmt/format.h>

#include "engine/ui/text.h"
#include "support/scene_test.h"

namespace glamlet {
namespace {

using LayoutTest = SceneTest;

// The object's size, then the centre of each active child from the object's top left corner.
std::string Describe(const Object& object) {
  std::string text = fmt::format("{}x{}:", object.size().x, object.size().y);
  for (const Ref<Object>& child : object.Children()) {
    // A local position is that of the pivot; adding the rect's centre makes the result independent
    // of pivots.
    const Vec2 centre = child->local_position() + child->rect().center() - object.rect().At({0, 1});
    if (child->active()) text += fmt::format(" {},{}", centre.x, -centre.y);
  }
  return text;
}

TEST_F(LayoutTest, PlacesActiveChildrenWhateverTheirAnchorsAndPivots) {
  // First row: 100 + 40 + 60 and two gaps of 10 make 220, so it starts at (400 - 220) / 2 = 90 and
  // its first centre is 140. Padding runs left, top, right, bottom. First grid: two cells of 150
  // and a gap of 20 fit the 390 units inside the padding, three would need 490, so the third
  // starts a new line.
  const std::pair<const char*, const char*> cases[] = {
      {R"("row": {"spacing": 10})", "400x300: 140,150 220,150 280,150"},
      {R"("row": {"align": "right", "valign": "top"})", "400x300: 250,20 320,10 370,30"},
      {R"("row": {"spacing": 10, "padding": [1, 2, 3, 4], "fit": "both"})",
       "224x66: 51,32 131,32 191,32"},
      {R"("row": {"direction": "vertical", "align": "left", "spacing": 5, "fit": "height"})",
       "400x130: 50,20 20,55 30,100"},
      {R"("grid": {"cell": [150, 50], "spacing": [20, 10], "padding": 5, "fit": "height"})",
       "400x120: 115,30 285,30 115,90"},
      {R"("grid": {"cell": [120, 50], "spacing": 20})", "400x300: 60,25 200,25 340,25"},
      {R"("grid": {"cell": 50, "columns": 1, "fit": "both"})", "50x150: 25,25 25,75 25,125"},
      {R"("grid": {"cell": [500, 50]})", "400x300: 200,25 200,75 200,125"},
  };
  for (const auto& [settings, expected] : cases) {
    const Ref<Object> box = Build(fmt::format(R"({{"name": "Box", "size": [400, 300], {},
        "children": [{{"name": "a", "size": [100, 40]}},
                     {{"name": "hidden", "size": 500, "active": false}},
                     {{"name": "b", "size": [40, 20], "anchor": "top_left"}},
                     {{"name": "c", "size": 60, "pivot": [0, 1]}}]}})",
                                              settings));
    box->Get<Layout>()->Rebuild();
    EXPECT_EQ(Describe(*box), expected) << settings;
  }
}

TEST_F(LayoutTest, NestedLayoutsFollowATextWithinOneFrame) {
  const Ref<Object> list = Build(R"({"name": "List", "row": {"fit": "both", "padding": 5},
      "children": {"name": "Bubble", "row": {"fit": "both", "padding": 10},
                   "children": {"name": "Line", "text": {"fit": "both"}}}})");
  const Ref<Text> line = list->Find<Text>("Bubble/Line");
  line->SetText("So pretty!\nLove it");
  Step();
  // An unmeasured text would leave the bare padding, 2 * 5 + 2 * 10 = 30, and still pass the
  // comparisons below.
  EXPECT_GT(list->size().x, 150);
  EXPECT_NEAR(list->size().x, line->PreferredSize().x + 30, 0.01);
  EXPECT_NEAR(list->size().y, line->PreferredSize().y + 30, 0.01);
}

}  // namespace
}  // namespace glamlet
