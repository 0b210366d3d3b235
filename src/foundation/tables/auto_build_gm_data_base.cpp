/*
 * Reads the switch from a built-in JSON asset; a missing asset or a missing "isGM" key gives
 * false.
 */
#include "foundation/tables/auto_build_gm_data_base.h"

#include <nlohmann/json.hpp>

#include "engine/assets/built_in.h"
#include "engine/assets/plain_assets.h"

namespace glamlet {

AutoBuildGMDataBase AutoBuildGMDataBase::Load() {
  const auto asset = BuiltIn::Load<DataAsset>("AutoBuildGMDataBase");
  return {.isGM = asset && asset->json().value("isGM", false)};
}

}  // namespace glamlet
