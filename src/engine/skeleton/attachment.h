// A textured mesh that bends with bones. It knows them by name, so it can be put on a slot of any
// skeleton that has them: that is how clothes get onto a body.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/texture.h"

namespace glamlet {

struct Attachment {
  static constexpr size_t kMaxInfluences = 4;

  struct Point {
    Vec2 position;  // In the rest pose.
    Vec2 uv;
    std::array<uint8_t, kMaxInfluences> bones;  // Indices into `bone_names`.
    std::array<float, kMaxInfluences> weights;  // They add up to 1; the unused are 0 and come last.
  };

  TexturePtr texture;
  std::vector<std::string> bone_names;
  std::vector<Point> points;
  std::vector<uint16_t> triangles;
};

using AttachmentPtr = std::shared_ptr<const Attachment>;

}  // namespace glamlet
