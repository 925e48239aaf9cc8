#include "engine/play/GameRuntime.h"

#include "engine/runtime/Headless.h"

namespace dh {

std::unique_ptr<Runtime> makeGameRuntime(const std::vector<const ScriptType*>& types, const GameOptions& options) {
  const bool playing = options.mode == GameMode::Play;
  HeadlessOptions h;
  h.runtime.scenePath = options.scenePath;
  h.runtime.prefsPath = !options.prefsPath.empty() ? options.prefsPath : playing ? PrefsFile::defaultPath() : "";
  h.runtime.seed = options.seed;
  h.runtime.screen = Vec2(options.size);
  h.soundDevice = playing;
  return makeHeadlessRuntime(types, std::move(h));
}

}  // namespace dh
