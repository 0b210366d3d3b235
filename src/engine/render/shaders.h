// The programs behind the materials, each compiled when it is first needed.
#pragma once

#include <map>

#include "engine/render/gl_program.h"
#include "engine/render/material.h"

namespace glamlet {

class Shaders {
 public:
  // Where the programs expect the fields of a Vertex.
  enum Attribute { kPosition, kUv, kColor };

  // Sets up the drawing of `canvas` onto the whole viewport. Null is the plain material.
  void Use(const Material* material, const Rect& canvas);

 private:
  struct Program : GlProgram {
    explicit Program(Shader shader);

    int canvas_uniform = Uniform("canvas");
    int hole_uniform = Uniform("hole");
  };

  std::map<Shader, Program> programs_;
};

}  // namespace glamlet
