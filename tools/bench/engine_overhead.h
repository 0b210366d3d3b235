// What the engine costs on top of the floor, when both draw the sprite field.
#pragma once

#include "bench/figures.h"

namespace glamlet {

// Throws when the two do not draw the same picture. Leaves the scene as it found it.
Figures MeasureEngineOverhead();

}  // namespace glamlet
