#include "engine/render/Renderer.h"

#include "engine/render/Quality.h"

namespace dh {

namespace {

FlushPacing pacingForThisContext() {
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return FlushPacing::forRenderer(renderer ? renderer : "");
}

}  // namespace

Renderer::Renderer() : pacing_(pacingForThisContext()), scene_(pacing_) {}

void Renderer::render(const RenderFrame& frame, const OutputTarget& output, const ui::DrawList* ui) {
  const QualitySettings& quality = qualitySettings(frame.quality);
  const int width = scaledExtent(output.width, quality.renderScale);
  const int height = scaledExtent(output.height, quality.renderScale);
  const bool scaled = width != output.width || height != output.height;
  if (!scaled) {
    sceneTarget_.reset();
  } else if (!sceneTarget_ || sceneTarget_->width() != width || sceneTarget_->height() != height) {
    sceneTarget_.reset();
    sceneTarget_.emplace(width, height);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, scaled ? sceneTarget_->framebuffer() : output.framebuffer);
  stats_.scene = scene_.draw(frame, width, height);
  stats_.sceneWidth = width;
  stats_.sceneHeight = height;

  if (scaled) {
    glBindFramebuffer(GL_FRAMEBUFFER, output.framebuffer);
    upscale_.draw(sceneTarget_->colorTexture(), output.width, output.height);
    if (pacing_.paced()) glFlush();  // the raster threads scale up while the UI is issued
  }
  glViewport(0, 0, output.width, output.height);
  if (ui) ui_.draw(*ui, output.width, output.height);
}

}  // namespace dh
