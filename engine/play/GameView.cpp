#include "engine/play/GameView.h"

#include "engine/runtime/UiScene.h"
#include "engine/sys/Sys.h"

namespace dh {

namespace {

// The driver's per-frame work (a software rasteriser's tile lists) churns megabytes through the heap
// every frame; glibc keeps the freed pages resident, so the resident size creeps up 20-25 MiB over a
// minute of play while the live heap stays flat. Every this many frames the freed pages go back, just
// after the frame is issued, while the raster threads still draw it.
constexpr int kFramesPerTrim = 15;

}  // namespace

void GameView::draw(const HeadlessRuntime& game, const OutputTarget& output, float time,
                    const std::optional<CameraView>& camera, Shading shading) {
  Runtime& rt = *game;
  scene_.build(rt, frame_, time, &carried_);
  if (camera) {
    frame_.camera = *camera;
    carryLights(carried_, *camera, rt.floors(), frame_.lights);
  }
  UiScene* ui = shading == Shading::Lit ? game.ui : nullptr;
  renderer_.render(frame_, output, ui ? &ui->system().buildDrawList(Vec2(output.width, output.height)) : nullptr,
                   shading);
  if (++drawn_ % kFramesPerTrim == 0) sys::releaseFreedMemory();
}

}  // namespace dh
