/*
 * Builds a GL program from vertex and fragment source, and assembles such source from a body and a
 * list of defines. Both stages are compiled, then linked; on failure the log is read before its GL
 * object is deleted, and the objects made so far are released before the exception leaves.
 */
#include "engine/render/ShaderProgram.h"

#include <stdexcept>
#include <vector>

namespace dh {

namespace {

std::string infoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length) : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // At least one zeroed byte, so that a driver reporting no log yields an empty string.
  std::vector<char> log(static_cast<std::size_t>(std::max(length, 1)));
  isProgram ? glGetProgramInfoLog(object, length, nullptr, log.data())
            : glGetShaderInfoLog(object, length, nullptr, log.data());
  return std::string(log.data());
}

GLuint compile(GLenum stage, const std::string& source, const std::string& name) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok != GL_TRUE) {
    const std::string log = infoLog(shader, false);
    glDeleteShader(shader);
    throw std::runtime_error(name + (stage == GL_VERTEX_SHADER ? " vertex" : " fragment") + " shader: " + log);
  }
  return shader;
}

}  // namespace

ShaderProgram::ShaderProgram(const std::string& vertexSource, const std::string& fragmentSource,
                             const std::string& name) {
  const GLuint vs = compile(GL_VERTEX_SHADER, vertexSource, name);
  GLuint fs = 0;
  try {
    fs = compile(GL_FRAGMENT_SHADER, fragmentSource, name);
  } catch (...) {
    // The destructor does not run when a constructor throws, so the vertex shader is released
    // here.
    glDeleteShader(vs);
    throw;
  }
  id_ = glCreateProgram();
  glAttachShader(id_, vs);
  glAttachShader(id_, fs);
  glLinkProgram(id_);
  // While attached, shaders are only marked for deletion; they go when the program does.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = GL_FALSE;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    const std::string log = infoLog(id_, true);
    glDeleteProgram(id_);
    throw std::runtime_error(name + " program link: " + log);
  }
}

std::string glslSource(const char* body, const std::vector<const char*>& defines) {
  // GLSL wants #version ahead of all other code, so the defines follow it.
  std::string source = "#version 300 es\n";
  for (const char* d : defines) source += std::string("#define ") + d + "\n";
  return source + body;
}

ShaderProgram::~ShaderProgram() { glDeleteProgram(id_); }

}  // namespace dh
