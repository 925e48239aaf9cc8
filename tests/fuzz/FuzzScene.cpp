// Fuzz target: a scene file read with the game's script types and its scripts made and wired. Any
// text either loads or stops with a SceneError; any other exception, crash or sanitizer report is a
// fault.
#include <cstdint>
#include <string_view>

#include "engine/core/Runtime.h"
#include "engine/core/SceneLoader.h"
#include "game/ScriptTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const auto& types = dh::game::scriptTypes();
  dh::Runtime engine(types, {});
  try {
    dh::LoadedScene scene =
        dh::parseSceneText({reinterpret_cast<const char*>(data), size}, "fuzz.json", types, nullptr);
    dh::createScripts(scene, engine);
  } catch (const dh::SceneError&) {}
  return 0;
}
