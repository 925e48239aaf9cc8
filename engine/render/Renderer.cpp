#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/render/GlInfo.h"
#include "engine/render/Quality.h"

namespace dh {

Renderer::Renderer(LookLoading loading) : pacing_(FlushPacing::forRenderer(glRenderer())), scene_(pacing_, loading) {}

void Renderer::render(const RenderFrame& frame, const OutputTarget& output, const ui::DrawList* ui,
                      Shading shading) {
  const QualitySettings& quality = qualitySettings(frame.quality);
  const float scale = quality.renderScale / std::max(output.pixelRatio, 1.0f);
  const int width = scaledExtent(output.width, scale);
  const int height = scaledExtent(output.height, scale);
  if (!sceneTarget_ || sceneTarget_->width() != width || sceneTarget_->height() != height) {
    sceneTarget_.reset();
    sceneTarget_.emplace(width, height, RenderTarget::Depth::With);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, sceneTarget_->framebuffer());
  stats_.scene = scene_.draw(frame, width, height, shading);
  stats_.sceneWidth = width;
  stats_.sceneHeight = height;
  if (shading == Shading::Flat) return;

  glBindFramebuffer(GL_FRAMEBUFFER, output.framebuffer);
  upscale_.draw(sceneTarget_->colorTexture(), output.width, output.height);
  if (pacing_.paced()) glFlush();  // the raster threads scale up while the UI is issued
  glViewport(0, 0, output.width, output.height);
  if (ui) ui_.draw(*ui, output.width, output.height);
}

}  // namespace dh
