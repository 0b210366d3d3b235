// A vertex shader and a fragment shader, compiled and linked in the current GL context.
#pragma once

#include <string>

namespace glamlet {

class GlProgram {
 public:
  // The sources are GLSL ES 3.00 without the version line. Throws with the compiler's message.
  GlProgram(const std::string& vertex_source, const std::string& fragment_source);
  GlProgram(const GlProgram&) = delete;
  ~GlProgram();

  void Use() const;
  int Uniform(const char* name) const;

 private:
  unsigned name_;
};

}  // namespace glamlet
