/*
 * Reads the current context's renderer name and searches its extensions by index, as core profiles
 * offer no single list string.
 */
#include "engine/render/GlInfo.h"

#include <cstring>

#include "engine/render/GlHeaders.h"

namespace dh {

std::string glRenderer() {
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return name != nullptr ? name : "";
}

bool glHasExtension(const char* name) {
  // Stays 0 if the query fails, so no extension is found.
  GLint count = 0;
  glGetIntegerv(GL_NUM_EXTENSIONS, &count);
  for (GLint i = 0; i < count; ++i) {
    const auto* extension = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)));
    if (extension != nullptr && std::strcmp(extension, name) == 0) return true;
  }
  return false;
}

}  // namespace dh
