#include "engine/play/GameRuntime.h"

#include "engine/runtime/Headless.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace dh {
namespace {

// The scene's JSON document was made and freed on the loading thread's own heap, which the allocator
// keeps resident for that thread (some megabytes the rest of the game never reuses): hand its free
// pages back.
void releaseFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace

HeadlessRuntime makeGameRuntime(const std::vector<const ScriptType*>& types, const GameOptions& options) {
  const bool playing = options.mode == GameMode::Play;
  HeadlessOptions h;
  h.runtime.scenePath = options.scenePath;
  h.runtime.prefsPath = !options.prefsPath.empty() ? options.prefsPath : playing ? PrefsFile::defaultPath() : "";
  h.runtime.seed = options.seed;
  h.runtime.screen = Vec2(options.size);
  h.soundDevice = playing;
  return makeHeadlessRuntime(types, std::move(h));
}

std::future<HeadlessRuntime> loadGameRuntime(const std::vector<const ScriptType*>& types,
                                                      GameOptions options, StartupTimes& times) {
  return std::async(std::launch::async, [&types, &times, options = std::move(options)] {
    auto rt = makeGameRuntime(types, options);
    rt->load();
    releaseFreedMemory();
    times.mark("scene");
    return rt;
  });
}

}  // namespace dh
