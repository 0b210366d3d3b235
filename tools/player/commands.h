// The commands of a script, as docs/scripted-play.md describes them.
#pragma once

#include <string_view>

#include "engine/core/json.h"

namespace glamlet {

class Player;

// False for a blank line or a comment.
bool IsCommand(std::string_view line);
// Gives the command's answer. Whatever goes wrong is an answer too, with "ok" false.
Json RunCommand(Player& player, std::string_view line);

}  // namespace glamlet
