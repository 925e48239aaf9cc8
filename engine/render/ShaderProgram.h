#pragma once
// A linked GLSL ES 3.00 program. Compile and link errors throw with the driver's log.
#include <string>
#include <vector>

#include "engine/render/GlHeaders.h"

namespace dh {

class ShaderProgram {
 public:
  ShaderProgram(const std::string& vertexSource, const std::string& fragmentSource, const std::string& name);
  ~ShaderProgram();
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;

  void use() const { glUseProgram(id_); }
  // -1 for a uniform the program does not use (GL ignores writes to -1).
  GLint uniform(const char* name) const { return glGetUniformLocation(id_, name); }

 private:
  GLuint id_ = 0;
};

// A source for the program: the #version line, a #define for each name, then `body`.
std::string glslSource(const char* body, const std::vector<const char*>& defines = {});

}  // namespace dh
