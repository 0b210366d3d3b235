// Chooses the shader that a graphic is drawn with, and holds that shader's settings.
#pragma once

#include <memory>

#include "engine/assets/asset.h"
#include "engine/core/geometry.h"

namespace glamlet {

enum class Shader {
  kPlain,
  kGrey,  // For controls that cannot be used yet.
  kHole,  // Leaves a soft round hole.
};

struct Material : Asset {
  explicit Material(Shader kind = Shader::kPlain) : shader(kind) {}

  Shader shader;
  Vec2 hole_center{0, 0};  // On the canvas.
  float hole_radius = 0;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace glamlet
