/*
 * Plays one promotion through: she is twentieth in the first league, and after a restart on the
 * next day the game itself opens the list of the second, where she stands among new rivals.
 */
#include "journeys/journey.h"
#include "support/league_save.h"

namespace glamlet {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

using League = Journey;

TEST_F(League, AfterARestartOnALaterDaySheMovesUpAndMeetsNewRivals) {
  const std::string list = "UiRank/UiRoot/ScrollView/Viewport/Content/";
  Json saved = InLeague(20);
  // Earlier on the clock's own day, so this first start moves nobody up.
  saved["CurPlayData"] = "2026-03-07T09:00:00";
  Start({.saved = saved});
  TapWhenReady("UiLoading/bt_next");
  TapWhenReady("UiMain/RankRoot/Bt_Rank");
  Wait(1);
  EXPECT_EQ(Text("UiRank/UiRoot/RankTiltle"), "Bronze League");
  EXPECT_EQ(Text("UiRank/UiRoot/RankItem0/name"), "Rival 1");
  // The list begins below the top three, so child 16 is place 20, hers.
  EXPECT_TRUE(Shown(list + "16/ownbg"));
  EXPECT_EQ(Text(list + "17/name"), "Rival 21");
  Tap("UiRank/UiRoot/Bt_Close");
  Gone("UiRank");

  Restart("2026-03-08T08:00:00");
  TapWhenReady("UiLoading/bt_next");
  EXPECT_GT(Until("UiRank"), 5) << "The list waits for the celebration";
  Wait(1);
  EXPECT_EQ(Text("UiRank/UiRoot/RankTiltle"), "Silver League");
  EXPECT_THAT(Sprite("UiRank/UiRoot/bg0"), EndsWith("rank_frm_pannel_2.png"));
  EXPECT_TRUE(Shown("UiRank/UiRoot/Gift/Gift5"));
  EXPECT_FALSE(Shown("UiRank/UiRoot/Gift/Gift4"));
  EXPECT_THAT(Problems(), IsEmpty());
  Tap("UiRank/UiRoot/Bt_Close");
  Gone("UiRank");
  EXPECT_THAT(Panels(), ElementsAre("UiCommBg", "UiMain"));

  saved = Saved();
  EXPECT_EQ(saved["TrophyCupLev"], 2);
  const Json& rows = saved["rankPeoples"];
  EXPECT_EQ(rows.size(), 100u);
  const auto is_old_rival = [](const Json& row) {
    return row["name"].get<std::string>().starts_with("Rival");
  };
  // Nineteen rivals stood above her at place 20, and as many old names remain; with her own row
  // that leaves 80 newcomers.
  EXPECT_EQ(std::count_if(rows.begin(), rows.end(), is_old_rival), 19);
}

}  // namespace
}  // namespace glamlet
