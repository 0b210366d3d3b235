// The bulk of an asset, which stays in its bundle file until it is needed: a picture's levels.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace glamlet {

// Reads one annex. Any thread may call it; it throws when the file is damaged.
using Annex = std::function<std::string()>;
using Annexes = std::vector<Annex>;

}  // namespace glamlet
