// The player's judgement, on scenes that the game should never show.

#include "player/player.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/core/time.h"
#include "engine/locale/localisation.h"
#include "engine/motion/animator.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "foundation/ui/ui_manager.h"
#include "player/commands.h"
#include "player/sight.h"
#include "support/scene_test.h"
#include "support/temp_folder.h"

namespace glamlet {
namespace {

class PlayerTest : public SceneTest {
 protected:
  // Builds the described objects under the canvas, where they are drawn and can be touched.
  Ref<Object> AddPanel(std::string_view json) { return Build(json, *Scene::Root().Find("Canvas")); }
  Json Run(std::string_view command) { return RunCommand(player_, command); }

  TempFolder data_;
  // Declared after data_, whose path it takes. The folder is thus created first and removed only
  // after the player is gone.
  Player player_{{.data = data_.path()}};
};

TEST_F(PlayerTest, ShownNeedsSizeOpacityAndPlace) {
  // Each box differs from the plain one in a single respect. A holder without a size counts
  // through its child, and a box partly off the screen still counts. The far cell lies outside its
  // list's 200 units but can be scrolled to, so it counts as shown too.
  AddPanel(R"({"name": "Sheet", "children": [
    {"name": "box", "size": 10},
    {"name": "holder", "children": [{"name": "box", "size": 10}]},
    {"name": "half_out", "size": 100, "at": [560, 0]},
    {"name": "list", "size": 200, "scroll": {}, "children": [
      {"name": "Viewport", "anchor": "fill", "children": [
        {"name": "Content", "anchor": "top_edge", "size": [0, 5000], "children": [
          {"name": "far_cell", "anchor": "bottom", "size": 150, "button": true, "clip": true}]}]}]},
    {"name": "empty", "children": [{"name": "box", "size": 10, "active": false}]},
    {"name": "outside", "size": 100, "at": [600, 0]},
    {"name": "flat", "size": 10, "scale": 0},
    {"name": "faded", "size": 10, "group": {"alpha": 0}},
    {"name": "clear", "size": 10, "image": {"color": "#0000"}}]})");
  const std::string far_cell = "list/Viewport/Content/far_cell";
  for (const std::string name : {"box", "holder", "half_out", far_cell.c_str()}) {
    EXPECT_TRUE(IsShown("Sheet/" + name)) << name;
  }
  for (const std::string name : {"empty", "outside", "flat", "faded", "clear"}) {
    EXPECT_FALSE(IsShown("Sheet/" + name)) << name;
  }
  // The tap has to reach the cell itself, although it starts far down a content 5000 high.
  EXPECT_EQ(Run("tap Sheet/" + far_cell)["hit"], "Sheet/" + far_cell);
}

TEST_F(PlayerTest, WhateverIsMissingIsAFaultAndPlayGoesOn) {
  const Ref<Object> panel = AddPanel(R"({"name": "Sheet", "size": 200, "button": true,
                                         "animator": {"states": {"Idle": {}}}})");
  const std::pair<const char*, Action> mistakes[] = {
      {"no_picture", [] { UiManager::_instance->LoadSprite("no_picture"); }},
      {"no_term", [] { Localisation::Text("no_term"); }},
      {"no_child", [panel] { panel->Find("no_child"); }},
      {"no_state", [panel] { panel->Get<Animator>()->Play("no_state"); }}};
  for (const auto& [name, mistake] : mistakes) {
    // Leaves one handler on the button, so each tap makes only the mistake under test.
    panel->Get<Button>()->ClearHandlers();
    panel->Get<Button>()->OnClick(NoOwner(), mistake);
    EXPECT_EQ(Run("tap Sheet")["hit"], "Sheet");
    const std::string fault = TakeFault();
    EXPECT_THAT(fault, testing::HasSubstr(name));
    // The player's own list still ends with the fault after the test has taken it.
    EXPECT_EQ(Run("faults")["faults"].back(), fault);
  }
}

TEST_F(PlayerTest, TheTopmostShownRootOfANameWins) {
  AddPanel(R"({"name": "Twin", "size": 10})");
  const Ref<Object> upper = AddPanel(R"({"name": "Twin", "size": 10})");
  // The last one lies on top but is inactive, so the search must pass over it and settle on the
  // second.
  AddPanel(R"({"name": "Twin", "size": 10, "active": false})");
  EXPECT_TRUE(FindByPath("Twin") == upper);
}

TEST_F(PlayerTest, AuditFindsWhatIsShownAndWrong) {
  // The text of "tight" does not fit its box, "astray" reaches beyond the canvas, and "blank" has
  // neither a picture nor a solid fill. "hidden" has the same fault as "blank" but cannot be seen,
  // so it is left out.
  AddPanel(R"({"name": "Sheet", "children": [
    {"name": "fits", "size": [400, 80], "text": {"text": "Hello"}},
    {"name": "tight", "size": [40, 40], "text": {"text": "Far too much to say"}},
    {"name": "astray", "size": [400, 80], "at": [500, 0], "text": {"text": "Hello"}},
    {"name": "plain", "size": 10, "image": {}},
    {"name": "blank", "size": 10, "image": {"solid": false}},
    {"name": "hidden", "size": 10, "image": {"solid": false}, "group": {"alpha": 0}}]})");
  const Json answer = Run("audit");
  std::vector<std::string> paths;
  for (const Json& problem : answer["problems"]) paths.push_back(problem["path"]);
  // ElementsAre also fixes the order, which is that of the objects in the scene.
  EXPECT_THAT(paths, testing::ElementsAre("Sheet/tight", "Sheet/astray", "Sheet/blank"));
}

TEST_F(PlayerTest, UntilAndTheMonkeyFailWhileInputStaysBlocked) {
  UiManager::_instance->ShowNotClick(true);
  EXPECT_EQ(Run("until UiLoading 1")["ok"], false);
  // A short blockage is no failure, since screens may block input for a while. Only the long run
  // reports it.
  EXPECT_EQ(Run("monkey 10")["ok"], true);
  EXPECT_THAT(Run("monkey 600").value("error", ""), testing::HasSubstr("blocked"));
  // The monkey gives up early instead of spending all 600 on a screen that takes no input.
  EXPECT_LT(Time::real(), 60);
}

TEST_F(PlayerTest, TheMonkeyFailsOnAScreenThatLeadsNowhere) {
  // The button fills the screen and has no handler, so every tap lands on it and changes nothing.
  AddPanel(R"({"name": "Trap", "anchor": "fill", "button": true})");
  EXPECT_THAT(Run("monkey 1800").value("error", ""), testing::HasSubstr("no way"));
}

}  // namespace
}  // namespace glamlet
