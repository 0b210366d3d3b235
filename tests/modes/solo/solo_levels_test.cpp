// Checks the shipped levels and comments against the real scoring and the real texts.

#include <set>

#include "engine/locale/localisation.h"
#include "foundation/resources/assets_path.h"
#include "foundation/tables/cells.h"
#include "foundation/tables/constants.h"
#include "foundation/tables/global_excel_data.h"
#include "modes/solo/solo_rules.h"
#include "wardrobe/character_test.h"

namespace glamlet {
namespace {

class SoloLevels : public CharacterTest {
 protected:
  // The best score from her default look, with the free pieces that `allowed` lets through.
  int BestScore(bool (*allowed)(int item)) {
    DressData& data = DressData::Instance();
    // What a piece adds to the score: its own points, plus the bonus if it fits the theme. The
    // bool counts as 0 or 1.
    const auto worth = [](int item) {
      return DressData::GetDressScore(item) +
             DressData::isGlamstage(item) * DressTheme::kBonusPerItem;
    };
    int best = 0;
    // A dress takes the place of shirt and pants, so both kinds of outfit are tried and the better
    // total is kept.
    for (const bool in_a_dress : {true, false}) {
      // Starts again from the default look, or the pieces of the first round would stay on in the
      // second. Default pieces count even where `allowed` refuses them.
      her_->ClearAllSlotData();
      her_->DressBody();
      for (const DressUpExcelItem& piece : GlobalExcelData::dressUpExcelData->items) {
        const BigEquipType slot = SlotOf(piece.id);
        const bool separate = slot == BigEquipType::Shirt || slot == BigEquipType::Pants;
        if (in_a_dress ? separate : slot == BigEquipType::Dress) continue;
        if (piece.UnlockType == DressData::kLocked || piece.Show != DressData::kAlwaysShown)
          continue;
        // Each slot ends up with its most valuable piece after one pass over the table, whatever
        // the order of the rows. On a tie she keeps what she wears.
        if (allowed(piece.id) && worth(piece.id) > worth(her_->spineData.GetDressItemID(slot))) {
          her_->TakeOn(piece.id, true);
        }
      }
      best = std::max(best, data.isGameOverSource());
    }
    return best;
  }
};

TEST_F(SoloLevels, AskForTheThemeButForNothingLocked) {
  for (int id = 1; id <= ConstantInt(Constant::kSoloLevelCount); ++id) {
    SCOPED_TRACE(id);
    // GetLevelItem takes no argument, so the level is chosen through the player's data, and this
    // must come first.
    PlayerData::OneLevel = id;
    const LiveQuestExcelItem& level = DressData::GetLevelItem();
    // Request must lie above the default look and within reach of theme pieces alone. Complete
    // must be out of reach without the theme, yet possible with free pieces.
    EXPECT_LT(BestScore([](int) { return false; }), level.Request) << "her default look";
    EXPECT_GE(BestScore(&DressData::isGlamstage), level.Request) << "the theme's pieces alone";
    EXPECT_LT(BestScore([](int item) { return !DressData::isGlamstage(item); }), level.Complete)
        << "no piece of the theme";
    EXPECT_GE(BestScore([](int) { return true; }), level.Complete);
    EXPECT_LT(DanceScript::Parse(level.Dance).seconds, kPerformanceSeconds)
        << "she would dance on in the main screen";
  }
}

TEST_F(SoloLevels, HaveSixtyCommentsThatNeedNoBreak) {
  for (const std::string& language : Localisation::LanguageNames()) {
    Localisation::SetLanguage(language);
    // A set, so that a text used by several rows counts once towards the sixty.
    std::set<std::string> comments;
    for (const CommentExcelItem& row : GlobalExcelData::commentExcelData->items) {
      for (const int term : Cells::Ints(row.LanguageList))
        comments.insert(Localisation::Text(term));
    }
    EXPECT_GE(comments.size(), 60u) << language;
    for (const std::string& comment : comments) EXPECT_EQ(BreakComment(comment), comment);
  }
}

TEST_F(SoloLevels, HaveAFaceForEveryViewer) {
  // Heads are numbered from 1, and the last one is included.
  for (int head = 1; head <= kViewerHeads; ++head) {
    const std::string name = AssetsPath::IconPath + std::string("tx") + std::to_string(head);
    EXPECT_GT(UiManager::_instance->LoadSprite(name)->size.x, 0) << name;
  }
}

}  // namespace
}  // namespace glamlet
