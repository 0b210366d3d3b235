// The encoder's clips played by the engine, heard through SDL's driver that writes to a file.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <optional>
#include <thread>

#include <gmock/gmock.h>

#include "bake/audio/mp3_encoder.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/focus.h"
#include "support/scene_test.h"
#include "support/temp_folder.h"

namespace glamlet {
namespace {

constexpr int kTonePeriod = 100;  // Frames.
constexpr double kToneStep = 2 * std::numbers::pi / kTonePeriod;
constexpr float kShort = 1;
constexpr float kLong = Playback::kStreamedLength + 1;

// Starts and ends halfway up a slope, where both a gap and a lost frame show.
AudioClipPtr Tone(float seconds) {
  // Rounded down to whole periods, so that the last frame runs on into the first when the clip
  // loops.
  Recording tone(FramesIn(seconds) / kTonePeriod * kTonePeriod);
  for (size_t i = 0; i < tone.size(); ++i) {
    tone[i].left = tone[i].right = 0.5f * static_cast<float>(std::sin(kToneStep * i + 1));
  }
  return std::make_shared<AudioClip>(EncodeLoop(tone));
}

class PlaybackTest : public SceneTest {
 protected:
  void OpenDevice(const char* driver = "disk") {
    // SDL reads these variables when it opens the audio, so they have to be set before the device
    // is made. The delay of 1 ms between writes keeps the disk driver from pacing itself by each
    // buffer's length.
    setenv("SDL_AUDIODRIVER", driver, 1);
    setenv("SDL_DISKAUDIOFILE", output_.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "1", 1);
    device_.emplace();
  }

  // Sets loop and volume after Play, as the game does.
  static Ref<AudioSource> Play(AudioClipPtr clip, bool loop, float volume = 1) {
    Ref<AudioSource> source =
        Build(R"({"name": "source", "audio_source": {}})")->Get<AudioSource>();
    source->SetClip(std::move(clip));
    source->Play();
    source->SetLoop(loop);
    source->SetVolume(volume);
    Step();
    return source;
  }

  // The left channel of what the mixer puts out from now on.
  std::vector<float> Listen(double seconds) {
    constexpr size_t kFrameBytes = 2 * sizeof(int16_t);
    constexpr size_t kAlreadyMixed = FramesIn(0.1);
    const auto frames_written = [&] { return std::filesystem::file_size(output_) / kFrameBytes; };
    // What was mixed ahead may not yet hold a change made just before this call, so a tenth of a
    // second past the file's end is left out.
    const size_t start = frames_written() + kAlreadyMixed;
    std::vector<float> heard(FramesIn(seconds));
    while (frames_written() < start + heard.size()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    std::ifstream file(output_, std::ios::binary);
    file.seekg(start * kFrameBytes);
    for (float& sample : heard) {
      int16_t frame[2];
      file.read(reinterpret_cast<char*>(frame), kFrameBytes);
      sample = frame[0] / 32768.0f;
    }
    return heard;
  }

  // The peak, which for Tone is 0.5 times the source's volume.
  float Level() { return std::ranges::max(Listen(0.1)); }

  TempFolder folder_;
  const std::filesystem::path output_ = folder_ / "output.raw";
  // Declared after the folder and the path, so that it is destroyed before the folder that holds
  // its output.
  std::optional<AudioDevice> device_;
};

// Short clips and long ones take different ways through the mixer.
class EitherLengthTest : public PlaybackTest, public testing::WithParamInterface<float> {};
INSTANTIATE_TEST_SUITE_P(Playback, EitherLengthTest, testing::Values(kShort, kLong));

TEST_P(EitherLengthTest, LoopsWithoutGapOrClick) {
  OpenDevice();
  Play(Tone(GetParam()), true);
  // A stretch of 2.2 lengths holds at least two joins of the loop, wherever it begins.
  const std::vector<float> heard = Listen(2.2 * GetParam());

  // Two frames of an unbroken tone predict the third.
  double worst_break = 0;
  for (size_t i = 2; i < heard.size(); ++i) {
    // From sin(a + h) = 2 cos(h) sin(a) - sin(a - h), which holds at any phase and volume. One
    // frame lost at the join shifts the tone by about 0.5 * cos(1) * 0.063 = 0.017, above the 0.01
    // allowed.
    const double predicted = 2 * std::cos(kToneStep) * heard[i - 1] - heard[i - 2];
    worst_break = std::max(worst_break, std::abs(heard[i] - predicted));
  }
  EXPECT_LT(worst_break, 0.01);
  // Silence would pass the check above as well, so the level has to show that the tone sounds.
  EXPECT_NEAR(Level(), 0.5, 0.02);
}

TEST_P(EitherLengthTest, IsSilentWhilePausedUnfocusedOrDisabled) {
  OpenDevice();
  Ref<AudioSource> source = Play(Tone(GetParam()), true, 0.2f);
  EXPECT_NEAR(Level(), 0.1, 0.01);

  Focus::SetWindowFocused(false);
  EXPECT_EQ(Level(), 0);
  source->Pause();
  Focus::SetWindowFocused(true);
  EXPECT_EQ(Level(), 0) << "regaining the focus must not undo a pause";

  Focus::SetWindowFocused(false);
  source->Resume();
  EXPECT_EQ(Level(), 0) << "resuming must wait for the focus";
  Focus::SetWindowFocused(true);
  source->SetVolume(1);
  EXPECT_NEAR(Level(), 0.5, 0.02);

  source->SetEnabled(false);
  EXPECT_EQ(Level(), 0);
}

TEST_P(EitherLengthTest, AnEndedSourceLeavesTheNextOneAlone) {
  OpenDevice();
  Ref<AudioSource> ended = Play(Tone(GetParam()), false);
  Listen(GetParam());
  EXPECT_EQ(Level(), 0);

  Play(Tone(GetParam()), true);
  // Calls on the ended source must not reach the one that now plays; a level below 0.5 would show
  // that they did.
  ended->SetVolume(0);
  ended->Pause();
  ended->object().Destroy();
  EXPECT_NEAR(Level(), 0.5, 0.02);
}

TEST_F(PlaybackTest, ADozenEffectsEachKeepSounding) {
  OpenDevice();
  const AudioClipPtr clip = Tone(kShort);
  std::vector<Ref<AudioSource>> sources;
  // All start mute, and each is turned up alone and stopped before the next. A source that had
  // lost its place to a later one would read 0.
  for (int i = 0; i < 12; ++i) sources.push_back(Play(clip, true, 0));

  for (const Ref<AudioSource>& source : sources) {
    source->SetVolume(1);
    EXPECT_NEAR(Level(), 0.5, 0.02);
    source->Stop();
  }
}

TEST_F(PlaybackTest, MusicAskedForWhileUnfocusedWaitsButAnEffectIsDropped) {
  OpenDevice();
  Step();
  Focus::SetWindowFocused(false);
  Play(Tone(kLong), true);
  Ref<AudioSource> effect = Play(Tone(kShort), false);
  EXPECT_EQ(Level(), 0);

  Focus::SetWindowFocused(true);
  Step();
  EXPECT_FALSE(effect->playing());
  EXPECT_NEAR(Level(), 0.5, 0.02);
}

TEST_F(PlaybackTest, AnEffectAskedForAsTheFocusGoesIsHeardOnItsReturn) {
  OpenDevice();
  // Not through the helper, whose Step would let a frame pass between Play and the loss of focus.
  Ref<AudioSource> effect = Build(R"({"name": "source", "audio_source": {}})")->Get<AudioSource>();
  effect->SetClip(Tone(kShort));
  effect->Play();
  Focus::SetWindowFocused(false);  // As an advert opened in the same frame does.
  // Twice the clip's length, so a source that kept time while unfocused would have ended by now.
  RunFor(2 * kShort);
  EXPECT_EQ(Level(), 0);

  Focus::SetWindowFocused(true);
  Step();
  EXPECT_TRUE(effect->playing());
  EXPECT_NEAR(Level(), 0.5, 0.02);
}

TEST_F(PlaybackTest, WithoutADeviceASourceKeepsTimeAndDecodesNothing) {
  OpenDevice("none-such");
  ASSERT_FALSE(AudioDevice::is_open());
  // Nothing but the frame that states the length: decoding it would be a fault.
  const auto clip = std::make_shared<AudioClip>(Tone(kShort)->mp3().substr(0, 200));
  EXPECT_FLOAT_EQ(clip->length(), kShort);

  Ref<AudioSource> source = Play(clip, false);
  // Only unpaused time counts: 0.5 + 0.4 = 0.9 is short of the clip's 1 second, and a further 0.2
  // passes it. The 2 seconds of pause would end it early if they counted.
  RunFor(0.5);
  source->Pause();
  RunFor(2);
  source->Resume();
  RunFor(0.4);
  EXPECT_TRUE(source->playing());
  RunFor(0.2);
  EXPECT_FALSE(source->playing());
}

TEST_F(PlaybackTest, ASoundCardThatIsNotThereIsOneLineOnTheTerminal) {
  const std::filesystem::path settings = folder_ / "asound.conf";
  // Makes ALSA's default device lead to one that does not exist. ALSA reports such errors on
  // stderr by itself, so the pattern below, which has to match the whole text, allows a single
  // line.
  std::ofstream(settings) << R"(pcm.!default { type plug slave.pcm "not-there" })";
  setenv("ALSA_CONFIG_PATH", settings.c_str(), 1);
  testing::internal::CaptureStderr();
  OpenDevice("alsa");
  const std::string terminal = testing::internal::GetCapturedStderr();
  unsetenv("ALSA_CONFIG_PATH");
  ASSERT_FALSE(AudioDevice::is_open());
  EXPECT_THAT(terminal, testing::MatchesRegex("[^\n]*Playing without sound[^\n]*\n"));
}

}  // namespace
}  // namespace glamlet
