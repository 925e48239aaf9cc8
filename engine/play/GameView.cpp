#include "engine/play/GameView.h"

#include "engine/runtime/UiScene.h"

namespace dh {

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
}

}  // namespace dh
