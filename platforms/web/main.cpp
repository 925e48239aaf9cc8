// dreadhouse in a browser page: the game's data is packed under /data, the player's files live in the
// browser's IndexedDB (engine/sys/web).
#include <chrono>
#include <future>
#include <memory>
#include <string>

#include <emscripten.h>
#include <emscripten/html5.h>

#include "engine/core/PrefsFile.h"
#include "engine/play/GameOptions.h"
#include "engine/play/GameRuntime.h"
#include "engine/sys/web/ReadAhead.h"
#include "engine/ui/Font.h"
#include "game/ScriptTable.h"
#include "platforms/web/Inspection.h"
#include "platforms/web/PageCanvas.h"
#include "platforms/web/WebGame.h"

namespace {

std::unique_ptr<dh::StartupTimes> times;
std::future<dh::HeadlessRuntime> loading;
std::unique_ptr<dh::web::WebGame> game;

void frame(void*) {
  if (!game->frame()) emscripten_cancel_main_loop();
}

EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* e, void*) {
  if (e->hidden) game->hidden();
  return EM_FALSE;
}

bool makeContext() {
  EmscriptenWebGLContextAttributes a;
  emscripten_webgl_init_context_attributes(&a);
  a.majorVersion = 2;
  a.minorVersion = 0;
  a.alpha = EM_FALSE;
  a.depth = EM_FALSE;  // the 3-D view has a depth buffer of its own
  a.stencil = EM_FALSE;
  a.antialias = EM_FALSE;
  a.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context("#canvas", &a);
  return context > 0 && emscripten_webgl_make_context_current(context) == EMSCRIPTEN_RESULT_SUCCESS;
}

}  // namespace

extern "C" {
// The browser tests' inspection calls (see Inspection.h); the text lives until the next call.
EMSCRIPTEN_KEEPALIVE const char* dh_inspect_state() {
  static std::string text;
  text = game ? dh::web::inspectState(*game) : "{}";
  return text.c_str();
}
EMSCRIPTEN_KEEPALIVE const char* dh_inspect_object(const char* path) {
  static std::string text;
  text = game ? dh::web::inspectObject(*game, path) : "{}";
  return text.c_str();
}
EMSCRIPTEN_KEEPALIVE const char* dh_inspect_thing(const char* tag) {
  static std::string text;
  text = game ? dh::web::inspectThing(*game, tag) : "{}";
  return text.c_str();
}
}

int main() {
  times = std::make_unique<dh::StartupTimes>(std::chrono::steady_clock::now(), true);
  std::string error;
  auto options = dh::parseGameOptions({}, DREADHOUSE_DATA_DIR, error);
  const dh::web::PageCanvas canvas = dh::web::fitCanvasToPage();
  options->size = {canvas.width, canvas.height};
  options->soundDeviceLater = true;  // opened once this thread is free to answer the loader
  // The files the loader asks for first, read while this thread is still free (see ReadAhead.h).
  const std::string prefs = options->prefsPath.empty() ? dh::PrefsFile::defaultPath() : options->prefsPath;
  dh::sys::web::readAhead({prefs, std::string(DREADHOUSE_DATA_DIR) + "/" + dh::ui::kFontFile, options->scenePath});
  // The scene loads first: making the WebGL context takes the page's thread the better part of a tenth
  // of a second.
  loading = dh::loadGameRuntime(dh::game::table().scripts, *options, *times);
  if (!makeContext()) {
    // clang-format off
    EM_ASM({ Module.gameOver && Module.gameOver('nowebgl'); });
    // clang-format on
    return 1;  // the loader finishes on its own: its future is never waited for
  }
  game = std::make_unique<dh::web::WebGame>(dh::game::table().keys, std::move(loading), *times);
  emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, onVisibility);
  emscripten_set_main_loop_arg(frame, nullptr, 0, EM_FALSE);
  return 0;
}
