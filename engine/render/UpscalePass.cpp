/*
 * Points the sampler at unit 0 once, at construction; each draw then sets its own state and covers
 * the viewport with six vertices.
 */
#include "engine/render/UpscalePass.h"

#include "engine/render/ShaderSources.h"

namespace dh {

UpscalePass::UpscalePass()
    : program_(glslSource(shaders::kUpscaleVertex), glslSource(shaders::kUpscaleFragment), "upscale") {
  program_.use();
  glUniform1i(program_.uniform("u_view"), 0);
}

void UpscalePass::draw(GLuint texture, int width, int height) const {
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  program_.use();
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture);
  glBindVertexArray(noAttributes_.id());
  glDrawArrays(GL_TRIANGLES, 0, 6);
  glBindVertexArray(0);
  glBindTexture(GL_TEXTURE_2D, 0);
  // Depth writes come back on because the mask also blocks depth clears; the disabled tests stay
  // off.
  glDepthMask(GL_TRUE);
}

}  // namespace dh
