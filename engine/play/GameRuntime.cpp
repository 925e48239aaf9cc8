/*
 * Maps the parsed options to the headless runtime's options for the chosen mode, and can do that
 * together with the scene's load on a second thread.
 */
#include "engine/play/GameRuntime.h"

#include "engine/runtime/Headless.h"
#include "engine/sys/Sys.h"

namespace dh {

HeadlessRuntime makeGameRuntime(const std::vector<const ScriptType*>& types, const GameOptions& options) {
  const bool playing = options.mode == GameMode::Play;
  HeadlessOptions h;
  h.runtime.scenePath = options.scenePath;
  h.runtime.prefsPath = !options.prefsPath.empty() ? options.prefsPath : playing ? PrefsFile::defaultPath() : "";
  h.runtime.seed = options.seed;
  h.runtime.screen = Vec2(options.size);
  h.soundDevice = playing;
  h.soundDeviceLater = options.soundDeviceLater;
  return makeHeadlessRuntime(types, std::move(h));
}

std::future<HeadlessRuntime> loadGameRuntime(const std::vector<const ScriptType*>& types, GameOptions options,
                                             StartupTimes& times) {
  // `types` is held by reference, so like `times` it must live until the task ends. The options
  // move in. Destroying the future waits for the load, as std::async's futures do.
  return std::async(std::launch::async, [&types, &times, options = std::move(options)] {
    auto rt = makeGameRuntime(types, options);
    rt->load();
    sys::releaseFreedMemory();  // the scene's document, made and freed on this thread
    times.mark("scene");
    return rt;
  });
}

}  // namespace dh
