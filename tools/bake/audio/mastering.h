// Turns what the synthesizer played into a finished clip: cut to length and brought to the level
// that it has in the game's mix.
#pragma once

#include <cstddef>

#include "bake/audio/recording.h"

namespace glamlet {

bool IsSilent(const Recording& recording);

// Makes a loop of `length` frames. What rings on after the end is laid over the start, where it
// would be heard if the band played the piece again.
Recording MasterLoop(Recording recording, size_t length, float gain_db);

// Makes a clip that plays once and ends as soon as it has died away.
Recording MasterOneShot(Recording recording, float gain_db);

}  // namespace glamlet
