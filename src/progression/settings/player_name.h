// The limit on the length of the player's name.
#pragma once

#include <string>
#include <string_view>

namespace glamlet {

// As many whole characters as fit into ten UTF-16 units. An emoji takes two.
std::string CutName(std::string_view name);

}  // namespace glamlet
