/*
 * Bakes ABC tunes and a voices table from a temporary folder, then checks the clips or the
 * refusals. A test writes its content first and calls BakeAndListRefusals before it asks for a
 * Clip, which only looks up what bake_ has made.
 */
#include "bake/audio/sounds.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bake/core/asset_paths.h"
#include "bake/core/bake.h"
#include "bake/core/files.h"
#include "engine/audio/audio_clip.h"
#include "support/temp_folder.h"

namespace glamlet {
namespace {

using testing::ContainsRegex;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class SoundsTest : public testing::Test {
 protected:
  void Write(const std::string& name, const std::string& text) {
    WriteWhole(bake_.content() / "audio" / name, text);
  }
  // The body starts on line 6.
  void WriteTune(const std::string& name, const std::string& body) {
    Write(name, "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n" + body);
  }
  std::vector<std::string> BakeAndListRefusals() {
    BakeSounds(bake_);
    // Running jobs may still add refusals, so the list is taken after they have ended.
    bake_.WaitForJobs();
    return bake_.Refusals();
  }
  AudioClip Clip(const std::string& name) {
    return AudioClip(bake_.assets().at(SoundPath(name)).bytes);
  }

  TempFolder folder_;
  Bake bake_{folder_ / "content", folder_ / "cache"};
};

TEST_F(SoundsTest, MusicLastsItsBarsAndAVoiceEndsWhenItHasDiedAway) {
  const std::string one_note = "%%MIDI program 12\nc z z z | z4 |]\n";
  WriteTune("music/theme.abc", one_note);
  WriteTune("voices/hello.abc", one_note);
  Write("voices.csv", "name,chirp\n2101,hello\n");
  ASSERT_THAT(BakeAndListRefusals(), IsEmpty());

  // Two bars of four quarter notes at 120 a minute make 8 * 0.5 = 4 seconds. The voice has the
  // same rests but stops once its single note has faded.
  EXPECT_NEAR(Clip("theme").length(), 4, 0.003);
  EXPECT_GT(Clip("hello").length(), 0.2);
  EXPECT_LT(Clip("hello").length(), 2);
  // Compared inside EXPECT_TRUE, so that a failure does not print the MP3 bytes.
  EXPECT_TRUE(Clip("2101").mp3() == Clip("hello").mp3());
}

TEST_F(SoundsTest, RefusesEachMistakeAtItsPlace) {
  WriteTune("music/short_bar.abc", "c4 |\nc3 | c4 |]\n");
  WriteTune("effects/misspelt.abc", "%%MIDI progrm 3\nc4 |]\n");
  WriteTune("effects/gain.abc", "c4 |\n%%gain loud\nc4 |]\n");
  // Refused as a whole tune, so its message gives no line.
  WriteTune("effects/rests.abc", "z4 |]\n");
  Write("voices.csv", "name,chirp\n2101,growl\n");

  EXPECT_THAT(BakeAndListRefusals(),
              UnorderedElementsAre(ContainsRegex("short_bar.abc:7: .*time signature"),
                                   ContainsRegex("misspelt.abc:6: .*progrm"),
                                   ContainsRegex("gain.abc:7: .*decibels"),
                                   ContainsRegex("rests.abc: .*no sound"),
                                   ContainsRegex("voices.csv:2.*growl")));
}

}  // namespace
}  // namespace glamlet
