/*
 * Checks the game's data tables: loading them from shipped files, finding rows by id and turning
 * the text of a cell into numbers. LoadConfigDataTable fills the static tables of GlobalExcelData,
 * which the getters and ConstantInt then read, so a load that stops halfway leaves its mark on
 * later lookups.
 */
#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/bundle_file.h"
#include "engine/assets/shipped_files.h"
#include "foundation/tables/auto_build_gm_data_base.h"
#include "foundation/tables/cells.h"
#include "foundation/tables/constants.h"
#include "foundation/tables/global_excel_data.h"
#include "support/temp_folder.h"

namespace glamlet {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

TEST(TablesTest, TheShippedTablesLoadFromAnyWorkingDirectory) {
  const TempFolder elsewhere;
  // An empty working directory shows that the shipped files are not looked up relative to it.
  std::filesystem::current_path(elsewhere.path());
  GlobalExcelData::LoadConfigDataTable();

  EXPECT_EQ(GlobalExcelData::slotExcelData->GetSlotName(2), "Hair");
  EXPECT_EQ(GlobalExcelData::dressUpExcelData->GetSlotID(20011), 2);
  EXPECT_TRUE(GlobalExcelData::colorExcelData->GetIsRandomColor(1));
  EXPECT_EQ(GlobalExcelData::clashExcelData->GetEquipped("coat_body"), "coat_armR_up");
  EXPECT_TRUE(GlobalExcelData::orderMapExcelData);
}

TEST(TablesTest, AMissingRowIsNullOrBlankUnlessRequired) {
  auto& slots = GlobalExcelData::slotExcelData;
  slots.Load({{.id = 2, .SlotName = "Hair", .FullBody = 1}});

  // The lookup points into the table's own rows, not to a copy, so the pointer should not be kept
  // across another Load.
  EXPECT_EQ(slots->GetSlotExcelItem(2), &slots->items[0]);
  EXPECT_EQ(slots->GetSlotExcelItem(3), nullptr);
  EXPECT_EQ(slots->GetFullBody(3), 0);
  EXPECT_EQ(slots->GetSlotName(3), "");
  EXPECT_THAT([&] { slots->Require(3); },
              ThrowsMessage<Error>(StrEq("The table Slot has no row 3")));
}

TEST(TablesTest, ARepeatedIdStopsTheLoadThere) {
  const TempFolder game;
  // The first row 6 is kept with its 50; the second stops the load before row 4 and the DressUp
  // table are reached.
  const BundleFile::Content tables[] = {
      {"default_language", AssetKind::kData, "[]"},
      {"Constant", AssetKind::kData, R"([[6, "", "50"], [6, "", "70"], [4, "", "1"]])"},
      {"DressUp", AssetKind::kData, "[]"}};
  const std::filesystem::path file = game / ShippedFiles::kBuiltInBundle;
  // An ofstream creates no folders, so without this the bundle would silently not be written.
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << BundleFile::Pack(tables);
  ShippedFiles::SetFolder(game.path());

  EXPECT_THAT(GlobalExcelData::LoadConfigDataTable,
              ThrowsMessage<Error>(StrEq("The table Constant has two rows with the id 6")));
  EXPECT_EQ(ConstantInt(Constant::kStartingDiamonds), 50);
  EXPECT_THROW(ConstantInt(Constant::kPlayerPerson), Error);
  EXPECT_THAT([] { GlobalExcelData::dressUpExcelData->GetScore(1); },
              ThrowsMessage<Error>(StrEq("The table DressUp is not loaded")));
  // The bundle holds no such data, and Load then gives a default with isGM off instead of
  // throwing.
  EXPECT_FALSE(AutoBuildGMDataBase::Load().isGM);
}

TEST(CellsTest, ReadsListsAndRefusesMalformedNumbers) {
  EXPECT_THAT(Cells::Split("a__b"), ElementsAre("a", "", "b"));
  EXPECT_THAT(Cells::IntGroups("1_2&-1"), ElementsAre(ElementsAre(1, 2), ElementsAre(-1)));
  EXPECT_EQ(Cells::Float("-2.5"), -2.5f);
  // One bad piece refuses the whole list: "1_" ends in an empty piece, "1&2" has the group
  // separator, and 99999999999 exceeds a 32-bit int.
  for (const char* text : {"", "1_", "1x", " 1", "1.5", "1&2", "99999999999"}) {
    EXPECT_THROW(Cells::Ints(text), Error) << text;
  }
  // The standard float parsers accept "nan", so it needs a refusal of its own.
  EXPECT_THROW(Cells::Float("nan"), Error);
}

}  // namespace
}  // namespace glamlet
