/*
 * Runs a fixed list of checks over the loaded tables. CheckRules calls each function in kRules
 * with the same bake and sheets, and the rules share no other state, so none relies on another
 * having run. A rule refuses a cell and carries on with the next, so that one bake can report many
 * mistakes. The rules of orders and of the wardrobe live elsewhere and are only listed here.
 */
#include "bake/rules/rules.h"

#include "bake/core/bake.h"
#include "bake/rules/order_rules.h"
#include "bake/rules/wardrobe_rules.h"
#include "bake/tables/shapes.h"
#include "foundation/tables/cells.h"
#include "foundation/tables/constants.h"
#include "progression/shop/window_rows.h"

namespace glamlet {
namespace {

void ConstantsHaveTheirShapes(Bake& bake, const Sheets& sheets) {
  using namespace shapes;
// GLAMLET_CONSTANTS applies the macro it is given to each constant. Here that makes a map from the
// id, as text, to the shape of its value; the list names shapes without their namespace, hence the
// using directive above.
#define CONSTANT(name, id, shape) {#id, shape},
  const std::map<std::string, Shape> declared{GLAMLET_CONSTANTS(CONSTANT)};
#undef CONSTANT
  for (const SheetRow& row : sheets.at("Constant").rows()) {
    const CsvCell& value = row["Param1"];
    const auto shape = declared.find(row.id());
    if (shape == declared.end()) {
      bake.Refuse(row["id"].place, "the game reads no constant with this id");
    } else {
      shape->second(value.text, {bake, sheets, value.place});
    }
  }
}

// The opposite direction of the rule above: that one starts from the rows, and so cannot notice
// one that is absent. With no cell to point at, the refusal names the sheet's file.
void EveryConstantHasARow(Bake& bake, const Sheets& sheets) {
#define CONSTANT(name, id, shape) {#id, #name},
  const std::map<std::string, std::string> declared{GLAMLET_CONSTANTS(CONSTANT)};
#undef CONSTANT
  const Sheet& constants = sheets.at("Constant");
  for (const auto& [id, name] : declared) {
    if (constants.Find(id)) continue;
    bake.Refuse(constants.file(), fmt::format("the game needs the row {}, {}", id, name));
  }
}

void GiftBoxesHoldRealSuits(Bake& bake, const Sheets& sheets) {
  constexpr int kSuitReward = 1;
  for (const SheetRow& box : sheets.at("PKReward").rows()) {
    // Other types of reward keep something else in the same cell, so their value is not looked up
    // among the suits.
    if (box.Int("RewardType") != kSuitReward) continue;
    const CsvCell& suit = box["Reward"];
    shapes::Row("CollectionPeople")(suit.text, {bake, sheets, suit.place});
  }
}

// The game passes one number around as both.
void SuitsShareTheirPersonsId(Bake& bake, const Sheets& sheets) {
  for (const SheetRow& suit : sheets.at("CollectionPeople").rows()) {
    const CsvCell& person = suit["PeopleID"];
    // The two are compared as text, so 07 and 7 would count as different.
    if (person.text != suit.id()) bake.Refuse(person.place, "a suit's PeopleID must be its id");
  }
}

void LeaguesHaveARangeOfTrophies(Bake& bake, const Sheets& sheets) {
  for (const SheetRow& league : sheets.at("Ranking").rows()) {
    // Equal bounds are refused too, as they would leave the league no range.
    if (league.Int("MaxTrophy") > league.Int("MinTrophy")) continue;
    bake.Refuse(league["MaxTrophy"].place, "MaxTrophy must be above MinTrophy");
  }
}

void VotesComeInPairs(Bake& bake, const Sheets& sheets) {
  for (const SheetRow& vote : sheets.at("DailyVote").rows()) {
    const CsvCell& people = vote["PeopleID"];
    if (Cells::Split(people.text).size() % 2 == 0) continue;
    bake.Refuse(people.place, "a vote needs an even number of people");
  }
}

void WindowsHaveRoomForTheirRows(Bake& bake, const Sheets& sheets) {
  const struct {
    const char* sheet;
    int most;
    const char* window;
  } windows[] = {{"DressShop", kShopRows, "the boutique"}, {"Trophy", kRoadStages, "the road"}};
  for (const auto& [sheet, most, window] : windows) {
    const std::vector<SheetRow>& rows = sheets.at(sheet).rows();
    if (std::ssize(rows) <= most) continue;
    // Points at the first row that does not fit. With room for 6 rows and 8 in the sheet this is
    // rows[6], the seventh; the check above makes sure that it exists.
    bake.Refuse(rows[most]["id"].place, fmt::format("{} has room for {} rows", window, most));
  }
}

// A new rule goes here. The rules of one mode may have a file of their own in this folder.
constexpr void (*kRules[])(Bake&, const Sheets&) = {
    ConstantsHaveTheirShapes,
    EveryConstantHasARow,
    GiftBoxesHoldRealSuits,
    SuitsShareTheirPersonsId,
    LeaguesHaveARangeOfTrophies,
    VotesComeInPairs,
    WindowsHaveRoomForTheirRows,
    SlotsFitTheDressingRules,
    SlotsHaveTabs,
    PhotoPosesHavePictures,
    MovesShareAPictureOnlyWithTheirLike,
    PeopleAreDressed,
    RandomLooksAreDressed,
    StartingItemsAreTheFirstLook,
    ItemsLeaveRoomForSkins,
    MostItemsAreFree,
    CustomersHaveHeadsOfTheirOwn,
    CustomersHaveRequests,
    OrdersSpanAllStars,
};

}  // namespace

void CheckRules(Bake& bake, const Sheets& sheets) {
  // Each rule has a Try of its own, so one that throws on a malformed cell does not keep the
  // others from running. Such an error is placed at the tables folder unless the rule sets a
  // closer place itself.
  for (const auto rule : kRules) bake.Try(bake.content() / "tables", [&] { rule(bake, sheets); });
}

}  // namespace glamlet
