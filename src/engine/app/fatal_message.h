// Tells the player why the game cannot run. It needs no content.
#pragma once

#include <string>

namespace glamlet {

// Shuts the frame loop down and writes to the terminal. Where there is a display, it also shows
// the message in a window, until that is closed.
void ShowFatalMessage(const std::string& message);

}  // namespace glamlet
