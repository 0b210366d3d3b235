// What a YAML file is baked into, as its `asset: PATH` or its `builtin: NAME` says.
#pragma once

#include <optional>
#include <string>

#include "bake/core/yaml.h"

namespace glamlet {

struct Destination {
  // Takes the key out of `file`; nothing when it has neither. Throws when it has both.
  static std::optional<Destination> TakeFrom(Yaml& file) {
    const std::optional<Yaml> asset = file.Remove("asset");
    const std::optional<Yaml> built_in = file.Remove("builtin");
    if (asset && built_in)
      throw ContentError(built_in->place, "give 'asset' or 'builtin', not both");
    if (!asset && !built_in) return std::nullopt;
    const Yaml& key = asset ? *asset : *built_in;
    return Destination{key.As<std::string>(), built_in.has_value(), key.place};
  }

  std::string name;
  bool built_in;
  Place place;
};

}  // namespace glamlet
