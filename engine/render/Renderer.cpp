#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/render/GlInfo.h"
#include "engine/render/Quality.h"

namespace dh {

Renderer::Renderer(LookLoading loading)
    : loading_(loading), pacing_(FlushPacing::forRenderer(glRenderer())), scene_(pacing_, loading) {}

RenderTarget& Renderer::sceneTarget(const QualitySettings& quality, const OutputTarget& output) {
  const float scale = quality.renderScale / std::max(output.pixelRatio, 1.0f);
  const int width = scaledExtent(output.width, scale);
  const int height = scaledExtent(output.height, scale);
  if (!sceneTarget_ || sceneTarget_->width() != width || sceneTarget_->height() != height) {
    sceneTarget_.reset();
    sceneTarget_.emplace(width, height, RenderTarget::Depth::With);
  }
  return *sceneTarget_;
}

bool Renderer::warmUp(int quality, const OutputTarget& output) {
  GLint framebuffer = 0, viewport[4];
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
  glGetIntegerv(GL_VIEWPORT, viewport);
  const GLuint view = sceneTarget(qualitySettings(quality), output).colorTexture();  // (binds its own)
  glBindFramebuffer(GL_FRAMEBUFFER, output.framebuffer);
  glViewport(0, 0, output.width, output.height);
  // The UI's programs first, then the scale-up, then the 3-D view's.
  bool more = true;
  if (!ui_.warmUp()) {
    if (!upscaleWarm_) {
      // A real scale-up of the 3-D view's target as it is: whatever it leaves, a frame draws over all of it.
      upscale_.draw(view, output.width, output.height);
      upscaleWarm_ = true;
    } else {
      more = scene_.warmUp(quality);
    }
  }
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
  glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
  return more;
}

void Renderer::render(const RenderFrame& frame, const OutputTarget& output, const ui::DrawList* ui, Shading shading) {
  // After each frame the game shows, one more program is compiled ahead, so that the frame just drawn
  // is on the screen while the driver works.
  if (loading_ == LookLoading::InBackground && frames_ > 0 && warmQuality_ != frame.quality &&
      !warmUp(frame.quality, output))
    warmQuality_ = frame.quality;
  ++frames_;
  const RenderTarget& target = sceneTarget(qualitySettings(frame.quality), output);
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer());
  stats_.scene = scene_.draw(frame, target.width(), target.height(), shading);
  stats_.sceneWidth = target.width();
  stats_.sceneHeight = target.height();
  if (shading == Shading::Flat) return;

  glBindFramebuffer(GL_FRAMEBUFFER, output.framebuffer);
  if (stats_.scene.drawn) {
    upscale_.draw(target.colorTexture(), output.width, output.height);
    if (pacing_.paced()) glFlush();  // the raster threads scale up while the UI is issued
  } else {
    glClearColor(frame.clearColor.r, frame.clearColor.g, frame.clearColor.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  glViewport(0, 0, output.width, output.height);
  if (ui) ui_.draw(*ui, output.width, output.height);
}

}  // namespace dh
