/*
 * Draws a scene texture over the bound framebuffer with one full-screen triangle, its finishing
 * effects switched by uniforms. The constructor looks the uniform locations up once; draw sets
 * every one of them on each call, so nothing carries over from the frame before.
 */
#include "engine/render/PostPass.h"

#include "engine/render/ShaderSources.h"

namespace dh {

namespace {
constexpr float kVignetteStrength = 0.45f;
constexpr float kGrainSteps = 3.0f;  // 8-bit steps; also hides banding in the dark gradients
}  // namespace

PostPass::PostPass()
    : program_(shaders::kPostVertex, shaders::kPostFragment, "post"),
      scene_(program_.uniform("u_scene")),
      vignette_(program_.uniform("u_vignette")),
      grain_(program_.uniform("u_grain")),
      time_(program_.uniform("u_time")) {}

void PostPass::draw(GLuint sceneTexture, const QualitySettings& quality, float time, int width, int height) {
  glViewport(0, 0, width, height);
  // Depth testing, culling or blending left on by an earlier pass could reject the triangle or mix
  // it with old pixels. They stay off afterwards.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  program_.use();
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, sceneTexture);
  glUniform1i(scene_, 0);
  glUniform1f(vignette_, quality.vignette ? kVignetteStrength : 0.0f);
  glUniform1f(grain_, quality.filmGrain ? kGrainSteps : 0.0f);
  glUniform1f(time_, time);
  glBindVertexArray(empty_.id());
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
}

}  // namespace dh
