/*
 * Checks how texts are looked up by number or by string, and how a switch of language shows in the
 * code, the texts and the revision.
 */
#include "engine/locale/localisation.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/core/error.h"
#include "support/scene_test.h"

namespace glamlet {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LocalisationTest : public SceneTest {
 protected:
  LocalisationTest() { Localisation::Load(catalogue_); }

  // Each term lists its texts in the order of the languages, so "Play" at index 1 belongs to
  // English.
  Json catalogue_ = Json::parse(R"({
    "languages": [{"name": "Chinese", "code": "zh"}, {"name": "English", "code": "en"}],
    "terms": {"1001": ["开始", "Play"]}})");
};

TEST_F(LocalisationTest, TextsFollowTheLanguage) {
  EXPECT_THAT(Localisation::LanguageNames(), ElementsAre("Chinese", "English"));
  EXPECT_EQ(Localisation::Text(1001), "Play");

  const int revision = Localisation::revision();
  Localisation::SetLanguage("Chinese");
  EXPECT_NE(Localisation::revision(), revision);
  EXPECT_EQ(Localisation::code(), "zh");
  EXPECT_EQ(Localisation::Text("1001"), "开始");
}

TEST_F(LocalisationTest, AMissingTermIsAFaultAndStandsForItself) {
  EXPECT_EQ(Localisation::Text(7), "7");
  EXPECT_THAT(TakeFault(), HasSubstr("'7'"));
}

TEST_F(LocalisationTest, AnUnknownLanguageOrAnIncompleteCatalogueChangesNothing) {
  EXPECT_THROW(Localisation::SetLanguage("Elvish"), Error);
  // One text for two languages makes the catalogue incomplete. The refused load must leave the
  // earlier texts in place.
  catalogue_["terms"]["1001"] = {"开始"};
  EXPECT_THROW(Localisation::Load(catalogue_), Error);
  EXPECT_EQ(Localisation::Text(1001), "Play");
}

}  // namespace
}  // namespace glamlet
