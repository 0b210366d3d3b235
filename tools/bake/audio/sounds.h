// Turns the tunes of content/audio into clips: music/ holds loops, effects/ and voices/ what plays
// once. Each row of voices.csv gives one of the voices a further name.
#pragma once

namespace glamlet {

class Bake;

void BakeSounds(Bake& bake);

}  // namespace glamlet
