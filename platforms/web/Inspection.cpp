#include "platforms/web/Inspection.h"

#include <nlohmann/json.hpp>

#include "engine/runtime/UiScene.h"
#include "platform/Ui.h"
#include "platforms/web/PageCanvas.h"
#include "platforms/web/WebGame.h"

namespace dh::web {

namespace {
using nlohmann::json;
json vec(Vec3 v) { return json::array({v.x, v.y, v.z}); }
}  // namespace

std::string inspectState(WebGame& game) {
  json state{{"loaded", false}, {"frames", game.clock().frames()}};
  Runtime* rt = game.runtime();
  if (!rt) return state.dump();
  state["loaded"] = rt->loaded();
  state["timeScale"] = rt->timeScale();
  if (Object* player = rt->findByTag("Karakter")) state["player"] = vec(player->position());
  if (SceneObject* camera = rt->mainCamera()) state["view"] = vec(camera->forward());
  const Vec2 screen = rt->screenSize();
  state["canvas"] = json::array({screen.x, screen.y});
  if (const GameView* view = game.view())
    state["scene"] = json::array({view->stats().sceneWidth, view->stats().sceneHeight});
  state["workMs"] = game.clock().medianWorkMs();
  state["intervalMs"] = game.clock().medianIntervalMs();
  state["longestMs"] = game.clock().longestIntervalMs();
  return state.dump();
}

std::string inspectObject(WebGame& game, const std::string& path) {
  Runtime* rt = game.runtime();
  Object* o = rt ? rt->findObject(path) : nullptr;
  json answer{{"found", o != nullptr}};
  if (!o) return answer.dump();
  answer["active"] = o->activeInHierarchy();
  answer["centre"] = nullptr;
  UiScene* ui = game.ui();
  if (const auto centre = ui ? ui->rectCentre(*o) : std::nullopt) {
    const PageCanvas canvas = fitCanvasToPage();
    answer["centre"] = json::array({centre->x / canvas.pixelRatio, (canvas.height - centre->y) / canvas.pixelRatio});
  }
  answer["text"] = o->text() ? json(o->text()->text()) : json(nullptr);
  return answer.dump();
}

}  // namespace dh::web
