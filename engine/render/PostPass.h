#pragma once
// Scales the 3-D view up to the output size and finishes it (vignette, grain) as the quality allows.
#include "engine/render/GlObjects.h"
#include "engine/render/Quality.h"
#include "engine/render/ShaderProgram.h"

namespace dh {

class PostPass {
 public:
  PostPass();
  // Draws over the whole bound framebuffer of the given size.
  void draw(GLuint sceneTexture, const QualitySettings& quality, float time, int width, int height);

 private:
  ShaderProgram program_;
  gl::VertexArray empty_;  // the triangle comes from gl_VertexID, but a vertex array must be bound
  GLint scene_, vignette_, grain_, time_;
};

}  // namespace dh
