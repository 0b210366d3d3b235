/*
 * Bakes a full set of CSV tables, most often with one thing wrong in one of them, and checks which
 * refusals come back. RefusalsWith writes a file for each sheet and runs the bake in two stages:
 * AddWhatTablesReferTo supplies names and assets that the tables mention, then BakeTables reads
 * the tables against them. The sound rows refer to one another across sheets, so they have to be
 * changed together. The heading test expects one refusal and nothing else, while the cell test
 * looks for its refusal among others.
 */
#include "bake/tables/tables.h"

#include <gmock/gmock.h>

#include "bake/core/asset_paths.h"
#include "bake/core/bake.h"
#include "bake_test.h"
#include "foundation/tables/sheets.h"

namespace glamlet {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// Puts a comma before each heading, and the adjacent literals join into one. SHEET takes the
// address of character 1 to drop the leading comma: columns a and b expand to ",a,b", and the map
// gets "a,b".
#define HEADING(type, name, ...) "," #name
#define SHEET(sheet, field) {#sheet, &GLAMLET_COLUMNS_##sheet(HEADING)[1]},
const std::map<std::string, std::string> kHeadings{GLAMLET_SHEETS(SHEET)};

// Ends a look in People with slots 6 to 13, where -1 means no item. It starts with & because it is
// appended to the entries for slots 1 to 5; together they cover the 13 rows of Slot.
const std::string kNothingElse = "&6_-1&7_-1&8_-1&9_-1&10_-1&11_-1&12_-1&13_-1";

// The rows that the cases refer to.
const std::map<std::string, std::string> kSoundRows{
    {"Slot",
     "1,Body,1,0,1\n2,Hair,0,21,2\n3,Face,0,31,3\n4,Shirt,1,41,4_6\n5,Pants,1,51,5_6\n"
     "6,Dress,1,41&51,4_5_6\n7,a,1,0,7\n8,b,1,0,8\n9,c,1,0,9\n10,d,1,0,10\n11,e,1,0,11\n"
     "12,f,1,0,12\n13,g,1,0,13\n"},
    {"Color", "5,FFE8D9,TRUE\n"},
    {"Avatar", "1,head1,1\n"},
    {"DressUp",
     "21,0,2,0,10,0,1,hair/bob:lilac,0,0,0\n31,0,3,0,0,0,1,a,0,0,0\n41,0,4,0,0,0,1,b,0,0,0\n"
     "51,0,5,0,0,0,1,c,0,0,0\n"},
    {"Chat", "1,1_70_20_0\n2,0_70_20_1.5_-3_1_10\n"},
    {"MoveAnime", "999,0,idle,true,1_2,50\n"},
    {"People", "10000,70,999,1_5&2_21&3_31&4_41&5_51" + kNothingElse + ",8\n"},
    {"ClashEquip", "hat,null,hat#hat\n"}};

// Runs as a bake step ahead of the tables. What it leaves out matters too: skeleton 9, the picture
// head4 and term 72 are absent, so that the cases naming them are refused.
void AddWhatTablesReferTo(Bake& bake) {
  bake.Declare(NameKind::kTerm, "70");
  // This term gets no sound below, so the Chat row 3,1_71_20_0 can be refused for its missing
  // sound and not for a missing term.
  bake.Declare(NameKind::kTerm, "71");
  bake.Declare(NameKind::kAnimation, "idle");
  bake.Declare(NameKind::kSkeletonSlot, "hat");
  bake.Add({}, {SoundPath("70"), AssetKind::kAudioClip});
  bake.Add({}, {SkeletonPath("8"), AssetKind::kSkeletonData});
  bake.Add({}, {PicturePath("headicon/head1"), AssetKind::kPicture});
  // Read from the file under test, so that a slot added by a case gets its pictures as well. Slot
  // 2, Hair, gives DressType/2_Hair, the same with _sel, and both again under thumb/.
  const Sheet slots = ReadSheet(bake, "Slot");
  for (const SheetRow& slot : slots.rows()) {
    const std::string tab = "DressType/" + slot.id() + "_" + slot["SlotName"].text;
    // One case adds slot 14 with the name NoTab to see its missing pictures refused, so none may
    // be added for it.
    if (tab.ends_with("_NoTab")) continue;
    for (const std::string& name : {tab, tab + "_sel", "thumb/" + tab, "thumb/" + tab + "_sel"}) {
      bake.Add({}, {PicturePath(name), AssetKind::kPicture});
    }
  }
}

// Rows 1 to `count`, each followed by `rest`.
std::string Numbered(int count, const std::string& rest) {
  std::string rows;
  for (int id = 1; id <= count; ++id) rows += (id > 1 ? "\n" : "") + std::to_string(id) + rest;
  return rows;
}

// Writes the full set of sheets again on each run, so that a case does not meet the bad row of the
// case before it.
class BakeTablesTest : public BakeTest {
 protected:
  // Bakes the sound rows, with `row` as the first row of `sheet`, and `headings` as its own if
  // there are any.
  std::vector<std::string> RefusalsWith(const std::string& sheet, const std::string& row,
                                        const std::string& headings = "") const {
    for (const auto& [name, declared] : kHeadings) {
      const std::string& first = name == sheet && !headings.empty() ? headings : declared;
      Write("tables/" + name + ".csv", first + "\n" + (name == sheet ? row + "\n" : "") +
                                           (kSoundRows.contains(name) ? kSoundRows.at(name) : ""));
    }
    // The names and assets go in a stage before BakeTables, which refuses a reference to anything
    // it cannot find.
    return Run({{AddWhatTablesReferTo}, {BakeTables}}).refusals;
  }
};

TEST_F(BakeTablesTest, WrongHeadingsAreTheOnlyRefusal) {
  // People wear the sound rows of DressUp, and those fill the rows of Slot. No reference to them,
  // nor any other mistake, may be refused on top.
  const struct {
    // The text in declared is swapped for written in the heading line. Swapping ",Body" for
    // nothing drops the fifth heading of People, and adding ",Extra" gives Slot a sixth.
    std::string sheet, declared, written, refusal;
  } cases[] = {
      {"DressUp", "SlotID", "SlotId", "1:3 (SlotID): found the heading 'SlotId'"},
      {"People", ",Body", "", "1:5 (Body): found no heading"},
      {"Slot", "UndressType", "UndressType,Extra", "1:6: found the heading 'Extra'"},
  };
  for (const auto& [sheet, declared, written, refusal] : cases) {
    std::string headings = kHeadings.at(sheet);
    // The declared text must occur in the headings: find would otherwise return npos, and replace
    // throws for a position past the end.
    headings.replace(headings.find(declared), declared.size(), written);
    EXPECT_THAT(
        RefusalsWith(sheet, "", headings),
        ElementsAre("tables/" + sheet + ".csv:" + refusal + "; expected " + kHeadings.at(sheet)));
  }
}

TEST_F(BakeTablesTest, RefusesBadCellsByRowAndColumn) {
  // The sound rows lack only the constants and the poses.
  ASSERT_THAT(RefusalsWith("", ""), Each(HasSubstr(": the game needs the row ")));

  const struct {
    // A refusal is given from its line and column on, and only as far as the case needs, because
    // it is matched as a prefix. One about a row that the whole table lacks has no line or column,
    // so its text starts with a space.
    std::string sheet, row, refusal;
  } cases[] = {
      {"Color", "5,000000,true", "3:1 (id): the id 5 is also in row 2"},
      {"Color", "05,000000,true", "2:1 (id): write 05 as 5"},
      {"Color", "6,pink,true", "2:2 (Color): expected a colour"},
      {"Color", "6,000000,yes", "2:3 (IsRandomColor): expected true or false"},
      {"Slot", "3,Face,x,0,3", "2:3 (FullBody): expected a whole number"},
      {"Slot", "3,Face,0,0,3_19", "2:5 (UndressType): Slot has no row '19'"},
      {"MoveAnime", "5,0,idle,true,,101", "2:6 (ShowChance): expected 0 to 100, found 101"},
      {"MoveAnime", "5,0,jump,true,,0", "2:3 (MoveAnimeID): there is no animation 'jump'"},
      {"ClashEquip", "cap,hat,hat", "2:1 (id): there is no skeleton slot 'cap'"},
      {"People", "2,0,999,1_5,9", "2:5 (Body): there is no asset '" + SkeletonPath("9")},
      {"People", "2,72,999,1_5,8", "2:2 (Name): there is no term '72'"},
      {"People", "2,0,999,1_21,8", "2:4 (InitialDressUp): Color has no row '21'"},
      {"People", "2,0,999,3_21,8", "2:4 (InitialDressUp): the item 21 is not worn in slot 3"},
      {"Chat", "3,0_70_20_0", "2:2 (Language): expected 6 values joined by '_'"},
      {"Chat", "3,1_71_20_0", "2:2 (Language): there is no asset '" + SoundPath("71")},
      {"RandomFans", "1,10,5", "2:3 (Values): expected 2 values joined by '_', found '5'"},
      {"Avatar", "4,,1", "2:1 (id): there is no asset '" + PicturePath("headicon/head4")},
      {"Constant", "4,player,3", "2:3 (Param1): People has no row '3'"},
      {"Constant", "20,suit,3", "2:3 (Param1): CollectionPeople has no row '3'"},
      {"Constant", "", " the game needs the row 6, kStartingDiamonds"},
      {"PKReward", "1,0,1,121", "2:4 (Reward): CollectionPeople has no row '121'"},
      {"Slot", "14,NoTab,0,0,14", "2:2 (SlotName): there is no asset"},
      {"MoveAnime", "5,3,idle,true,,0", "2:2 (ImgID): there is no asset"},
      {"MoveAnime", "", " the game needs the row 16, a photo pose"},
      {"MoveAnime", "20,0,jump,true,,0", "3:2 (ImgID): the picture 0 shows 'jump'"},
      {"Trophy", "11,1,1,1,1", "2:1 (id): there is no asset"},
      {"Ranking", "1,50,10,5,5", "2:5 (MaxTrophy): MaxTrophy must be above MinTrophy"},
      {"DressShop", Numbered(9, ",1,70,1,100,0"), "10:1 (id): the boutique has room for 8 rows"},
      {"Trophy", Numbered(11, ",1,1,1,1"), "12:1 (id): the road has room for 10 rows"},
      {"CollectionPeople", "101,70,10000,-1,4,0", "2:5 (UnlockType): expected 1 to 3, found 4"},
      // Whatever could leave somebody half dressed.
      {"People", "2,0,999,2_21&1_5&3_31&4_41&5_51" + kNothingElse + ",8",
       "2:4 (InitialDressUp): a look lists all 13"},
      {"People", "2,0,999,1_5&2_21&3_31&4_41&5_-1" + kNothingElse + ",8",
       "2:4 (InitialDressUp): a look has hair"},
      {"Slot", "7,Shoes,1,0,8", "2:5 (UndressType): a slot empties itself"},
      {"Slot", "6,Dress,1,41,4_5_6", "2:4 (DefaultItem): the default items must replace"},
      {"Constant", "14,random,1_2_3_4_7", "2:3 (Param1): a random look has"},
      {"Constant", "15,random,1_2_3_6_7", "2:3 (Param1): slot 6 has nothing free"},
      {"Constant", "17,extras,6_8", "2:3 (Param1): tops, bottoms and dresses cannot"},
      {"Constant", "24,first,5&21", "2:3 (Param1): this must be the look of person 10000"},
      {"DressUp", "5,0,2,0,0,0,1,a,0,0,0", "2:1 (id): an item's id must lie above"},
      {"DressUp", "22,0,2,1,0,0,1,a,0,0,0", " more than half of slot 2's items must be free"},
      {"OrderMap", "1,1,10000,0", "2:3 (NPCParam): the customer 10000 needs an id below 100"},
      {"OrderMap", "2,1,1,0", "2:3 (NPCParam): the customer 1 needs an id below 100 that no"},
      {"OrderMap", "3,1,12,0", "2:3 (NPCParam): there is no term '150312'"},
      {"CollectionPeople", "5,70,10000,21,1,0", "2:3 (PeopleID): a suit's PeopleID must be its id"},
      {"OrderLevel", "1,70,1,10000,,,0_119,,", "2:7 (Score): the best picks must earn three stars"},
      {"OrderLevel", "1,70,1,10000,,,30_60&30_60,,", "2:7 (Score): the best picks must earn"},
  };
  for (const auto& [sheet, row, refusal] : cases) {
    // Contains lets other refusals stand beside the expected one: the missing constants and poses
    // are there too, and a bad row may break rows that refer to it.
    EXPECT_THAT(RefusalsWith(sheet, row),
                Contains(StartsWith("tables/" + sheet + ".csv:" + refusal)));
  }
}

}  // namespace
}  // namespace glamlet
