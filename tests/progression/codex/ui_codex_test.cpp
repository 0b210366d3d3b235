#include "progression/codex/ui_codex.h"

#include <nlohmann/json.hpp>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "support/game_test.h"

namespace glamlet {
namespace {

class UiCodexTest : public GameTest {
 protected:
  void SetUp() override {
    GivenSaved({{"guideindex", 6}, {"Diamond", 500}});
    StartGame();
    PassTitle();
    UiCodex::Ins().SetShow();
  }
};

TEST_F(UiCodexTest, ClosingInTheMiddleOfAnUnlockLetsTapsThroughAgain) {
  UiCodex::Ins().showViewCont->child(0)->child(0)->Find<Button>("diamondUnlockBtn")->Click();
  ASSERT_TRUE(UiManager::_instance->blocks_input());
  UiCodex::Ins().Hide();
  EXPECT_FALSE(UiManager::_instance->blocks_input());
}

TEST_F(UiCodexTest, LeafingTurnsBackAtEitherEnd) {
  std::string pages;
  for (int turn = 0; turn < 9; ++turn) {
    UiCodex::Ins().OnChangeNextPage();
    RunFor(0.4);
    pages += At("UiCodex/bg/showViewNode/pageNode/pageTxt")->Get<Text>()->text().front();
  }
  EXPECT_EQ(pages, "234543212");
}

}  // namespace
}  // namespace glamlet
