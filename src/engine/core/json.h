// The JSON value used everywhere. It keeps keys in order, which several of our formats rely on.
// This header only declares it: include <nlohmann/json.hpp> to look inside one.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace glamlet {

using Json = nlohmann::ordered_json;

}  // namespace glamlet
