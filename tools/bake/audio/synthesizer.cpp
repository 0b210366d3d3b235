#include "bake/audio/synthesizer.h"

#include <mutex>

#include <fluidsynth.h>

#include "engine/core/error.h"
#include "engine/core/owned.h"

namespace glamlet {
namespace {

constexpr int kTicksPerBeat = 480;  // What abc2midi always writes.
constexpr int kBlockFrames = 64;    // The synthesizer takes in new notes once per block.
constexpr size_t kTailFrames = FramesIn(2);

using Settings = Owned<fluid_settings_t, delete_fluid_settings>;
using Synth = Owned<fluid_synth_t, delete_fluid_synth>;
using Player = Owned<fluid_player_t, delete_fluid_player>;

Settings NewSettings() {
  Settings settings(new_fluid_settings());
  fluid_settings_setnum(settings.get(), "synth.sample-rate", kSampleRate);
  fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
  fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
  fluid_settings_setnum(settings.get(), "synth.reverb.room-size", 0.5);
  fluid_settings_setnum(settings.get(), "synth.reverb.damp", 0.3);
  fluid_settings_setnum(settings.get(), "synth.reverb.level", 0.7);
  // Time is counted in recorded frames, so the piece plays as fast as it can be computed.
  fluid_settings_setstr(settings.get(), "player.timing-source", "sample");
  fluid_settings_setint(settings.get(), "player.reset-synth", 0);
  return settings;
}

void RecordBlock(fluid_synth_t* synth, Recording& recording) {
  recording.resize(recording.size() + kBlockFrames);
  StereoFrame* const block = &recording[recording.size() - kBlockFrames];
  fluid_synth_write_float(synth, kBlockFrames, block, 0, 2, block, 1, 2);
}

Performance Record(fluid_synth_t* synth, fluid_player_t* player) {
  Performance performance;
  Recording& recording = performance.recording;
  const auto playing = [&] { return fluid_player_get_status(player) == FLUID_PLAYER_PLAYING; };

  fluid_player_play(player);
  RecordBlock(synth, recording);  // The player reads the file during its first block.

  // abc2midi ends each track a few ticks after its last beat.
  const int last_tick = fluid_player_get_total_ticks(player) / kTicksPerBeat * kTicksPerBeat;
  while (playing() && fluid_player_get_current_tick(player) < last_tick) {
    performance.written_length = recording.size();
    RecordBlock(synth, recording);
  }
  while (playing()) RecordBlock(synth, recording);

  const size_t end = recording.size() + kTailFrames;
  while (recording.size() < end) RecordBlock(synth, recording);
  return performance;
}

}  // namespace

Performance Synthesize(std::string_view midi) {
  // The first synthesizer of a process sets up tables that the others rely on.
  static std::mutex mutex;
  std::unique_lock setting_up(mutex);
  const Settings settings = NewSettings();
  const Synth synth(new_fluid_synth(settings.get()));
  if (!synth || fluid_synth_sfload(synth.get(), kSoundFontPath, 1) == FLUID_FAILED) {
    throw Error("cannot load the sound font {}", kSoundFontPath);
  }
  setting_up.unlock();

  const Player player(new_fluid_player(synth.get()));
  if (!player || fluid_player_add_mem(player.get(), midi.data(), midi.size()) == FLUID_FAILED) {
    throw Error("cannot play the MIDI file");
  }
  return Record(synth.get(), player.get());
}

}  // namespace glamlet
