#include "platforms/web/WarmUp.h"

#include <algorithm>

#include <emscripten.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Quality.h"

namespace dh::web {

namespace {

// A box a metre and a half in front of the camera, `x` metres to the side.
MeshInstance box(float x, float alpha, bool mirrored = false) {
  glm::mat4 world = glm::translate(glm::mat4(1.0f), glm::vec3(x, 0, 1.5f));
  if (mirrored) world = glm::scale(world, glm::vec3(-1, 1, 1));
  return {.size = glm::vec3(0.3f), .world = world, .color = {0.6f, 0.5f, 0.4f, alpha}};
}

// What each draw of the house may be: static (merged) or moving, opaque or translucent, a moving
// mesh mirrored (its faces wound the other way), all on no floor in particular, as is the camera.
RenderFrame madeUpScene(int quality) {
  RenderFrame frame;
  frame.camera.floor = kAnyFloor;
  frame.quality = quality;
  // A list of its own: the house's batches are built when the house's list comes.
  frame.statics = staticMeshes({box(-0.6f, 1), box(-0.2f, 0.5f)});
  frame.meshes = {box(0.2f, 1), box(0.6f, 0.5f), box(0, 1, true)};
  return frame;
}

// `frame` again with each number of spot lights from `fewest` to `most` that the quality shades, each
// with as many point lights beside it as the quality shades at once, all at the camera and reaching
// everything in view, so that each draw meets each lit program: the program for that many lights serves
// every smaller mix with as many spots, and the one with a single spot those with none (see
// SceneRenderer::coveringProgram). Through a one-pixel scissor, so that the GPU builds the code and
// hardly draws.
void drawLightCounts(GameView& view, RenderFrame frame, const OutputTarget& out, int fewest, int most) {
  const int lights = qualitySettings(frame.quality).maxLights;
  const glm::vec3 forward = frame.camera.rotation * glm::vec3(0, 0, 1);
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, 0, 1, 1);
  for (int spots = std::max(fewest, std::min(lights, 1)); spots <= std::min(most, lights); ++spots) {
    frame.lights.clear();
    for (int i = 0; i < lights; ++i)
      frame.lights.push_back({.type = i < spots ? LightType::Spot : LightType::Point,
                              .position = frame.camera.position,
                              .direction = forward,
                              .range = 40,
                              .coneAngleDegrees = 170,
                              .floor = frame.camera.floor});
    view.redraw(frame, out);
  }
  glDisable(GL_SCISSOR_TEST);
}

// The spot lights of the house, shown or not: no draw is ever lit by more.
int spotLights(const Runtime& rt) {
  int n = 0;
  for (const auto& o : rt.objects()) n += o->light && o->light->spot;
  return n;
}

}  // namespace

WarmUp::~WarmUp() {
  if (fence_) glDeleteSync(fence_);
}

OutputTarget WarmUp::target(const PageCanvas& canvas) {
  // The canvas's size, so that the renderer's own 3-D target is made once, at the size it keeps.
  if (!target_ || target_->width() != canvas.width || target_->height() != canvas.height)
    target_.emplace(canvas.width, canvas.height, RenderTarget::Depth::Without);
  return {target_->framebuffer(), canvas.width, canvas.height, canvas.pixelRatio};
}

void WarmUp::beforeScene(GameView& view, const PageCanvas& canvas) {
  if (lightCounts_) return;
  // The programs first, all at once as the scene starts loading (the loader hardly needs this thread
  // then: its first files are read ahead, its sound device opens at the end), so that the GPU builds
  // them early rather than one a frame; the made-up scene needs them warm to be drawn at all.
  const OutputTarget out = target(canvas);
  while (view.warmUp(out)) {}
  lightCounts_ = true;
  drawLightCounts(view, madeUpScene(RenderFrame{}.quality), out, 0, kSpotsWhileLoading);
  glFlush();
}

bool WarmUp::done(GameView& view, const HeadlessRuntime& game, const PageCanvas& canvas) {
  if (done_) return true;
  if (!fence_) {
    const OutputTarget out = target(canvas);
    // The game's frames leave the 3-D view out until its programs are ready: here they all are.
    while (view.warmUp(out)) {}
    view.draw(game, out, 0);
    // The house's own quality (the player's choice) may shade other light counts than the default, and
    // the house may have more spot lights than were drawn while it loaded.
    const int spots = spotLights(*game);
    if (!lightCounts_ || view.lastFrame().quality != RenderFrame{}.quality)
      drawLightCounts(view, view.lastFrame(), out, 0, spots);
    else if (spots > kSpotsWhileLoading) drawLightCounts(view, view.lastFrame(), out, kSpotsWhileLoading + 1, spots);
    fence_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    fenced_ = emscripten_get_now();
    glFlush();
    return false;
  }
  GLint status = GL_UNSIGNALED;
  glGetSynciv(fence_, GL_SYNC_STATUS, 1, nullptr, &status);
  if (status != GL_SIGNALED && emscripten_get_now() - fenced_ < kLongestWaitMs) return false;
  glDeleteSync(fence_);
  fence_ = nullptr;
  target_.reset();
  done_ = true;
  return true;
}

}  // namespace dh::web
