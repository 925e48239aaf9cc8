/*
 * Answers the page's questions about the running game by reading its runtime, UI and clock and
 * dumping the result as JSON text. Each function starts with a minimal answer and returns it early
 * when the runtime or the wanted object is absent, so callers must check "loaded" or "found"
 * before reading other keys. Positions on screen are converted from canvas pixels to CSS pixels
 * through the canvas size and pixel ratio.
 */
#include "platforms/web/Inspection.h"

#include <nlohmann/json.hpp>

#include "engine/play/SceneView.h"
#include "engine/render/CameraMath.h"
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
  // Without a tagged object the "player" key is left out, not set to null; "view" and "scene"
  // behave alike.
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
    // UI y runs upwards and page y downwards, hence the flip: at height 1200 and ratio 2, a centre
    // y of 300 becomes 450.
    answer["centre"] = json::array({centre->x / canvas.pixelRatio, (canvas.height - centre->y) / canvas.pixelRatio});
  }
  answer["text"] = o->text() ? json(o->text()->text()) : json(nullptr);
  if (const Joystick* stick = o->joystick()) answer["stick"] = json::array({stick->horizontal(), stick->vertical()});
  return answer.dump();
}

std::string inspectThing(WebGame& game, const std::string& tag) {
  Runtime* rt = game.runtime();
  Object* o = rt ? rt->findByTag(tag) : nullptr;
  json answer{{"found", o != nullptr}};
  if (!o) return answer.dump();
  answer["active"] = o->activeInHierarchy();
  answer["position"] = vec(o->position());
  answer["screen"] = nullptr;
  const auto* camera = dynamic_cast<const Object*>(rt->mainCamera());
  if (!camera) return answer.dump();
  const CameraView view = cameraViewOf(*camera, rt->floors());
  answer["distance"] = glm::distance(view.position, o->position());
  const PageCanvas canvas = fitCanvasToPage();
  const float aspect = static_cast<float>(canvas.width) / static_cast<float>(canvas.height);
  const glm::vec4 clip = projectionMatrix(view, aspect) * viewMatrix(view) * glm::vec4(o->position(), 1.0f);
  // Must precede the divide: a point at or behind the camera plane has no meaningful projection,
  // so "screen" stays null.
  if (clip.w <= 0) return answer.dump();  // behind the camera
  const glm::vec2 ndc = glm::vec2(clip) / clip.w;
  // Maps -1..1 to the canvas, with y flipped: x 0.5 on a 1600-pixel width at ratio 2 gives 600.
  // Points outside the view are not clamped and land beyond the canvas.
  answer["screen"] = json::array(
      {(ndc.x + 1) * 0.5f * canvas.width / canvas.pixelRatio, (1 - ndc.y) * 0.5f * canvas.height / canvas.pixelRatio});
  return answer.dump();
}

}  // namespace dh::web
