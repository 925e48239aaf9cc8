#include "engine/render/Renderer.h"

#include "engine/render/Quality.h"

namespace dh {

Renderer::Renderer() = default;

void Renderer::render(const RenderFrame& frame, const OutputTarget& output, const ui::DrawList* ui) {
  const QualitySettings& quality = qualitySettings(frame.quality);
  const int width = scaledExtent(output.width, quality.renderScale);
  const int height = scaledExtent(output.height, quality.renderScale);
  if (!sceneTarget_ || sceneTarget_->width() != width || sceneTarget_->height() != height) {
    sceneTarget_.reset();
    sceneTarget_.emplace(width, height);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, sceneTarget_->framebuffer());
  stats_.scene = scene_.draw(frame, width, height);
  stats_.sceneWidth = width;
  stats_.sceneHeight = height;

  glBindFramebuffer(GL_FRAMEBUFFER, output.framebuffer);
  post_.draw(sceneTarget_->colorTexture(), quality, frame.time, output.width, output.height);
  if (ui) ui_.draw(*ui, output.width, output.height);
}

}  // namespace dh
