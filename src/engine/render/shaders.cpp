/*
 * Holds the GLSL sources and sets up the program that a material asks for. The programs share the
 * vertex stage and the start of the fragment stage, and differ in their main. Use builds a program
 * on first demand, keeps it in the map, and sends its uniforms again with each call.
 */
#include "engine/render/shaders.h"

#include <GLES3/gl3.h>

namespace glamlet {
namespace {

// Puts the canvas edges at -1 and 1: with centre and half size both 480, x = 960 gives 1.
constexpr const char* kVertexSource = R"(
layout(location = 0) in vec2 in_position;
layout(location = 1) in vec2 in_uv;
layout(location = 2) in vec4 in_color;
uniform vec4 canvas;  // Its centre, then half its size.
out vec2 position;
out vec2 uv;
flat out vec4 tint;

void main() {
  position = in_position;
  uv = in_uv;
  tint = in_color;
  gl_Position = vec4((in_position - canvas.xy) / canvas.zw, 0.0, 1.0);
})";

constexpr const char* kFragmentStart = R"(
uniform sampler2D picture;
in vec2 uv;
flat in vec4 tint;
out vec4 color;

vec4 Tinted() { return texture(picture, uv) * tint; }
)";

constexpr const char* kPlainMain = "void main() { color = Tinted(); }";

// The weights add up to 1, so premultiplied grey never exceeds its alpha.
constexpr const char* kGreyMain = R"(
const vec3 kLuma = vec3(0.299, 0.587, 0.114);

void main() {
  vec4 plain = Tinted();
  color = vec4(vec3(dot(plain.rgb, kLuma)), plain.a);
})";

// With a radius of 100, nothing shows within 88, half at 94 and everything from 100 outwards.
// Scaling all four channels keeps the colour premultiplied.
constexpr const char* kHoleMain = R"(
uniform vec3 hole;  // Its centre, then its radius.
in vec2 position;
const float kSoftEdge = 12.0;

void main() {
  color = Tinted() * smoothstep(hole.z - kSoftEdge, hole.z, distance(position, hole.xy));
})";

std::string FragmentSource(Shader shader) {
  const std::string start = kFragmentStart;
  switch (shader) {
    case Shader::kGrey:
      return start + kGreyMain;
    case Shader::kHole:
      return start + kHoleMain;
    case Shader::kPlain:
      break;
  }
  return start + kPlainMain;
}

}  // namespace

Shaders::Program::Program(Shader shader) : GlProgram(kVertexSource, FragmentSource(shader)) {}

void Shaders::Use(const Material* material, const Rect& canvas) {
  const Shader shader = material ? material->shader : Shader::kPlain;
  // Compiles only when the map has no entry yet; the second argument goes to the constructor.
  const Program& program = programs_.try_emplace(shader, shader).first->second;
  program.Use();
  const Vec2 center = canvas.center();
  const Vec2 half_size = canvas.size() / 2.f;
  glUniform4f(program.canvas_uniform, center.x, center.y, half_size.x, half_size.y);
  // Past this line the material is not null, since null counts as kPlain.
  if (shader != Shader::kHole) return;
  glUniform3f(program.hole_uniform, material->hole_center.x, material->hole_center.y,
              material->hole_radius);
}

}  // namespace glamlet
