/*
 * Checks which clips sound, and how loud, after requests to SoundHelper. Music is read in the
 * background, so a test either calls SoundHelper::PlayMusic and carries on while the track is
 * being read, or calls the fixture's own PlayMusic, which also steps frames until the reading is
 * over. Heard() then gathers what is playing across the scene, so a test compares the whole
 * audible result.
 */
#include "foundation/ui/sound_helper.h"

#include <chrono>
#include <thread>

#include <gmock/gmock.h>

#include "support/game_test.h"

namespace glamlet {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class SoundHelperTest : public GameTest {
 protected:
  void SetUp() override { StartGame(); }

  // The name and volume of each clip that can be heard.
  static std::vector<std::pair<std::string, float>> Heard() {
    // Sources that exist but are not playing are left out, so paused music and finished effects
    // count as silence. The order is the one FindAll gives, and the ElementsAre checks depend on
    // it.
    std::vector<std::pair<std::string, float>> heard;
    for (const Ref<AudioSource>& source : Scene::FindAll<AudioSource>()) {
      if (source->playing()) heard.emplace_back(source->clip()->name(), source->volume());
    }
    return heard;
  }

  // As the settings do it.
  static void SwitchMusic(bool on) {
    SoundHelper& sound = SoundHelper::Ins();
    // The flag goes first, because PlayBackSound stays silent while it is false.
    sound.BackSoundEnable = on;
    on ? sound.PlayBackSound() : sound.StopBackSound();
    LetMusicIn();
  }
  static void PlayMusic(const std::string& name, float volume = SoundHelper::kUsualVolume) {
    SoundHelper::PlayMusic(name, volume);
    LetMusicIn();
  }
  // Steps frames until the track last asked for has been read in the background.
  static void LetMusicIn() {
    // The limit is in real time, as the reading does not depend on game frames. After 20 seconds
    // the loop gives up, so a stuck read does not hang the test here.
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (SoundHelper::Ins().reading_music() && std::chrono::steady_clock::now() < give_up) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
};

TEST_F(SoundHelperTest, ATrackStartsWhenReadAndOnlyIfStillWanted) {
  SoundHelper::PlayMusic("bgm_pk");
  EXPECT_TRUE(SoundHelper::Ins().reading_music());
  SoundHelper::PlayMusic("bgm_order", 0.3f);
  LetMusicIn();
  RunFor(1);
  EXPECT_THAT(Heard(), ElementsAre(Pair("bgm_order", 0.3f)));

  // Stopped while it was read, it comes in paused and goes on when asked.
  SoundHelper::PlayMusic("bgm_single");
  SoundHelper::Ins().StopBackSound();
  LetMusicIn();
  EXPECT_THAT(Heard(), IsEmpty());
  SoundHelper::Ins().PlayBackSound();
  EXPECT_THAT(Heard(), ElementsAre(Pair("bgm_single", 1)));

  // Switched off while it was read, it does not start.
  SoundHelper::PlayMusic("bgm_main");
  SwitchMusic(false);
  LetMusicIn();
  RunFor(1);
  EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(SoundHelperTest, OneTrackLoopsAndIsNotRestartedByTheSameRequest) {
  SoundHelper::PlayMusic("bgm_pk", 0.5f);
  // The repeated request changes nothing, not even the volume, which stays at 0.5.
  PlayMusic("bgm_pk", 0.2f);
  RunFor(SoundHelper::Ins().GetSoundTime("bgm_pk", 1));
  EXPECT_THAT(Heard(), ElementsAre(Pair("bgm_pk", 0.5f)));

  PlayMusic("bgm_main");
  EXPECT_THAT(Heard(), ElementsAre(Pair("bgm_main", 1)));
}

TEST_F(SoundHelperTest, SwitchingMusicOnPlaysTheTrackLastAskedFor) {
  SwitchMusic(false);
  // A request made while music is off is silent but remembered, and plays at the next switch.
  SoundHelper::PlayMusic("bgm_main");
  EXPECT_THAT(Heard(), IsEmpty());
  SwitchMusic(true);
  EXPECT_THAT(Heard(), ElementsAre(Pair("bgm_main", 1)));

  SwitchMusic(false);
  SoundHelper::Ins().PlayBackSound();
  EXPECT_THAT(Heard(), IsEmpty());
  SwitchMusic(true);
  EXPECT_THAT(Heard(), ElementsAre(Pair("bgm_main", 1)));

  SwitchMusic(false);
  SoundHelper::PlayMusic("bgm_order", 0.2f);
  SwitchMusic(true);
  EXPECT_THAT(Heard(), ElementsAre(Pair("bgm_order", 0.2f)));
}

TEST_F(SoundHelperTest, EffectsOverlapAndReuseTheirSources) {
  // This is the volume of effects that name none, so click sounds at 0.4 while get_suit keeps its
  // own 0.75.
  SoundHelper::Ins().SetSoundValOther(0.4f);
  SoundHelper::PlayEffect("click");
  SoundHelper::PlayEffect("get_suit", 0.75f);
  EXPECT_THAT(Heard(), ElementsAre(Pair("click", 0.4f), Pair("get_suit", 0.75f)));

  // Counted once two effects have sounded. By the time photo plays, click is over, so photo takes
  // its source: it comes first in Heard() and the count stays the same.
  const int sources = SoundHelper::Ins().object().child_count();
  RunFor(SoundHelper::Ins().GetSoundTime("click", 0.15f));
  SoundHelper::PlayEffect("photo");
  EXPECT_EQ(Heard().front().first, "photo");
  EXPECT_EQ(SoundHelper::Ins().object().child_count(), sources);
}

TEST_F(SoundHelperTest, OnlyAForcedEffectPlaysWhileEffectsAreOff) {
  SoundHelper::Ins().OtherSoundEnable = false;
  SoundHelper::PlayEffect("click");
  SoundHelper::Ins().PlaySound("photo", SoundType::kForcedEffect, 1);
  EXPECT_THAT(Heard(), ElementsAre(Pair("photo", 1)));
}

TEST_F(SoundHelperTest, AMissingClipIsAFaultAndSilence) {
  SoundHelper::PlayMusic("bgm_main");
  // Replaces bgm_main while that is still being read, so neither track is heard. The faults are
  // taken in the order of the requests.
  SoundHelper::PlayMusic("no_track");
  SoundHelper::PlayEffect("no_effect");
  EXPECT_THAT(Heard(), IsEmpty());
  EXPECT_THAT(TakeFault(), testing::HasSubstr("no_track"));
  EXPECT_THAT(TakeFault(), testing::HasSubstr("no_effect"));
}

}  // namespace
}  // namespace glamlet
