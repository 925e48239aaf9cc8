#pragma once
// Draws a render of the 3-D view (smaller, or the same size) over the whole bound framebuffer, filtered.
#include "engine/render/GlObjects.h"
#include "engine/render/ShaderProgram.h"

namespace dh {

class UpscalePass {
 public:
  UpscalePass();
  // `texture` is the view's colour, sampled with its own (linear) filtering; width x height is the output.
  void draw(GLuint texture, int width, int height) const;

 private:
  ShaderProgram program_;
  gl::VertexArray noAttributes_;  // the rectangle comes from gl_VertexID alone
};

}  // namespace dh
