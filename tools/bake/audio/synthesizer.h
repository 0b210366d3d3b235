// Plays a MIDI file on the General MIDI sound font and records it.
#pragma once

#include <cstddef>
#include <string_view>

#include "bake/audio/recording.h"

namespace glamlet {

inline constexpr char kSoundFontPath[] = "/usr/share/sounds/sf2/TimGM6mb.sf2";

struct Performance {
  Recording recording;        // Runs on after the last beat, while notes and reverb die away.
  size_t written_length = 0;  // Frames up to the end of the last whole beat.
};

Performance Synthesize(std::string_view midi);

}  // namespace glamlet
