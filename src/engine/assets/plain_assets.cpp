/*
 * Moves parsed JSON into the shared constant storage of a DataAsset.
 */
#include "engine/assets/plain_assets.h"

#include <nlohmann/json.hpp>

namespace glamlet {

DataAsset::DataAsset(Json json) : json_(std::make_shared<const Json>(std::move(json))) {}

}  // namespace glamlet
