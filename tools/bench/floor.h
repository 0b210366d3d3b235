// The least that drawing the sprite field can cost: bare GL calls, with no scene, tint or clip.
#pragma once

#include <vector>

#include "engine/core/geometry.h"
#include "engine/render/gl_program.h"

namespace glamlet {

class Floor {
 public:
  // Needs a current GL context.
  Floor();
  Floor(const Floor&) = delete;
  ~Floor();

  void Draw(int frame);

 private:
  struct Corner {
    Vec2 position;
    Vec2 uv;
  };

  void AddQuad(Vec2 center, Vec2 size);

  GlProgram program_;
  unsigned backdrop_;
  unsigned sprite_;
  unsigned vertex_array_ = 0;
  unsigned vertex_buffer_ = 0;
  std::vector<Corner> corners_;
};

}  // namespace glamlet
