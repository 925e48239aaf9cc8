#include "engine/play/GameView.h"

namespace dh {

void GameView::draw(Runtime& rt, const OutputTarget& output, float time, const std::optional<CameraView>& camera) {
  scene_.build(rt, frame_, time);
  if (camera) frame_.camera = *camera;
  renderer_.render(frame_, output);
}

}  // namespace dh
