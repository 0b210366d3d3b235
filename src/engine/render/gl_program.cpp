/*
 * Compiles two stages, links them and keeps the program's name for as long as the object lives.
 * Compiling is not checked by itself: a stage that failed makes the link fail, and the messages
 * gathered on the way all go into the one exception.
 */
#include "engine/render/gl_program.h"

#include <array>

#include <GLES3/gl3.h>

#include "engine/core/error.h"

namespace glamlet {
namespace {

constexpr size_t kLongestMessage = 1024;

// Gives the compiler's message, which is empty when all is well.
std::string AddStage(GLuint program, GLenum stage, const std::string& source) {
  // The version line has to be the very first of the source, so it goes in front of the caller's
  // text.
  const std::array lines{"#version 300 es\nprecision highp float;\n", source.c_str()};
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, lines.size(), lines.data(), nullptr);
  glCompileShader(shader);
  std::array<char, kLongestMessage> message{};
  glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
  glAttachShader(program, shader);
  glDeleteShader(shader);  // It lasts as long as the program.
  return message.data();
}

}  // namespace

GlProgram::GlProgram(const std::string& vertex_source, const std::string& fragment_source)
    : name_(glCreateProgram()) {
  const std::string vertex_message = AddStage(name_, GL_VERTEX_SHADER, vertex_source);
  const std::string fragment_message = AddStage(name_, GL_FRAGMENT_SHADER, fragment_source);
  glLinkProgram(name_);
  GLint linked = GL_FALSE;
  glGetProgramiv(name_, GL_LINK_STATUS, &linked);
  if (linked) return;

  std::array<char, kLongestMessage> link_message{};
  glGetProgramInfoLog(name_, link_message.size(), nullptr, link_message.data());
  // A constructor that throws gets no destructor call, so the program is deleted here.
  glDeleteProgram(name_);
  throw Error("Cannot build a shader: {}{}{}", vertex_message, fragment_message,
              link_message.data());
}

GlProgram::~GlProgram() { glDeleteProgram(name_); }

void GlProgram::Use() const { glUseProgram(name_); }

// Gives -1 for a name that the program does not use, and glUniform calls ignore that location.
int GlProgram::Uniform(const char* name) const { return glGetUniformLocation(name_, name); }

}  // namespace glamlet
