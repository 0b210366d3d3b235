// A page of plain text in a font of the machine, for when the game's own cannot be loaded.
#pragma once

#include <string>

#include "engine/render/bitmap.h"

namespace glamlet {

// Gives kCoverage, in the shape of a phone's screen. Throws when the font is not installed.
Bitmap DrawNoticePage(const std::string& heading, const std::string& text);

}  // namespace glamlet
