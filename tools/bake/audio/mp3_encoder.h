// Compresses a recording to MP3. The file's first frame states the encoder's delay and padding,
// so a decoder gives back exactly as many frames as went in.
#pragma once

#include <string>

#include "bake/audio/recording.h"

namespace glamlet {

std::string EncodeOneShot(const Recording& recording);

// The end of the result joins its start as cleanly as any two frames inside it.
std::string EncodeLoop(const Recording& recording);

}  // namespace glamlet
